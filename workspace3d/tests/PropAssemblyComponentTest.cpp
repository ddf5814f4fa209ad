// The property object of an instance in an assembly: its states, sources, name, marking, hatch
// and colour origin written through their controllers, only what changed, in one step.
#include "AssemblyEditorFixture.h"

#include "history3d/IManager.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "workspace3d/Utilities/Props/PropAssemblyComponentObject.h"
#include "workspace3d/Utilities/Props/PropInstanceAdd.h"

namespace {

class PropAssemblyComponent : public AssemblyEditorFixture
{
protected:
    IfAssmComponent* instance = Instance(*first);
    IfComponent* component = instance->GetComponent();

    const BodyProperties* Own() const
    {
        return model::MixDataStore::Of(*component)->GetOwnProperties(false);
    }
    undoredo::IManager& Undo() const { return *editor->GetUndoRedoMng(); }
};

TEST_F(PropAssemblyComponent, WritesTheChangedStatesOnly)
{
    PropAssemblyComponentObject object(component);
    EXPECT_FALSE(object.m_fixed);
    EXPECT_EQ(object.m_addNum, L"");
    EXPECT_FALSE(object.SetPropToModelObject(editor.get(), component)) << "nothing changed";
    EXPECT_EQ(Own(), nullptr) << "nothing kept for a write that changes nothing";
    EXPECT_FALSE(Undo().CanUndoRedo(true));

    object.m_fixed = true;
    object.m_addNum = L"A-1";
    object.m_observeSourceFile = true;
    GrHatchNumbData hatch = object.GetHatch();
    hatch.angle = 30.0f;
    object.SetHatch(hatch);
    EXPECT_TRUE(object.SetPropToModelObject(editor.get(), component));
    EXPECT_TRUE(instance->IsFixed());
    EXPECT_EQ(instance->GetAddNum(), L"A-1");
    EXPECT_TRUE(instance->IsObserveSourceFile());
    ASSERT_TRUE(model::MixDataStore::Of(*component)->GetOwnHatch());
    EXPECT_EQ(model::MixDataStore::Of(*component)->GetOwnHatch()->angle, 30.0f);
    EXPECT_FALSE(object.SetPropToModelObject(editor.get(), component)) << "a second write";

    PropAssemblyComponentObject again(component);
    EXPECT_TRUE(again.m_fixed);
    EXPECT_EQ(again.GetHatch().angle, 30.0f) << "the instance's own hatch";
    EXPECT_FALSE(PropAssemblyComponentObject(&Top()).SetPropToModelObject(editor.get(), &Top()))
        << "no instance";
}

TEST_F(PropAssemblyComponent, NameMarkingAndStatesAreOneUndoableStep)
{
    PropAssemblyComponentObject object(component);
    object.SetName(L"Left bracket");
    object.SetMarking(L"BR-02");
    object.GetLayeredObjectProp()->SetLayerId(3);
    object.m_fixed = true;
    object.m_addNum = L"B-3";
    ASSERT_TRUE(object.SetPropToModelObject(editor.get(), component));
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->name, L"Left bracket");
    EXPECT_EQ(Own()->marking, L"BR-02");
    EXPECT_EQ(Own()->layer, 3u);
    EXPECT_TRUE(instance->IsFixed());
    EXPECT_EQ(PropAssemblyComponentObject(component).GetName(), L"Left bracket");
    EXPECT_EQ(model::MixDataStore::Of(*Instance(*second)->GetComponent())->GetOwnProperties(false),
              nullptr)
        << "the other instance keeps its own";

    ASSERT_TRUE(Undo().CanUndoRedo(true));
    Undo().Undo();
    EXPECT_EQ(Own() ? Own()->name : L"", L"");
    EXPECT_EQ(Own() ? Own()->marking : L"", L"");
    EXPECT_FALSE(instance->IsFixed());
    EXPECT_EQ(instance->GetAddNum(), L"");
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "one step for the whole apply";
}

TEST_F(PropAssemblyComponent, TheColourOriginIsSentWithEveryWriteAndGivesTheColour)
{
    ASSERT_TRUE(SetSourceColor(component, *editor, {2, 1}));
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->colourOrigin, 2u);

    PropAssemblyComponentObject object(component);
    EXPECT_EQ(object.GetSourceColor().origin, 2u);
    AdvancedColor own;
    own.color = 0x112233;
    object.SetAdvancedColor(own);

    // The colour each origin shows: the owner's, the source's, the layer's, the stored one.
    PropDetailObject assemblyColour(&Top(), false, false);
    AdvancedColor owner;
    owner.color = 0x0000ff;
    assemblyColour.SetAdvancedColor(owner);
    ASSERT_TRUE(assemblyColour.SetPropToModelObject(editor.get(), &Top()));
    IfComponent* source = instance->GetSourceComponent();
    AdvancedColor fromSource;
    fromSource.color = 0x00ff00;
    PropertiesContainer green;
    ASSERT_TRUE(FillProperties(*source, source, green));
    green.Set(props::colour, fromSource);
    ASSERT_TRUE(WriteObjectProperties(nullptr, *source, source, std::move(green)));
    const struct
    {
        unsigned origin;
        std::int32_t colour;
    } cases[] = {{0, 0x0000ff}, {1, 0x00ff00}, {2, 0}, {3, 0x112233}, {7, -5}};
    for (const auto& c : cases) {
        PropAssemblyComponentObject shown(component);
        shown.SetAdvancedColor(own);
        shown.SetSourceColor({c.origin, 1});
        AdvancedColor colour;
        colour.color = -5;
        shown.GetAdvancedColor(colour, component);
        EXPECT_EQ(colour.color, c.colour) << "origin " << c.origin;
    }

    // With the flag clear the origin still goes with the colour, as it stands.
    ASSERT_TRUE(object.SetPropToModelObject(editor.get(), component));
    EXPECT_EQ(Own()->colour.color, 0x112233);
    EXPECT_EQ(Own()->colourOrigin, 2u);
}

TEST_F(PropAssemblyComponent, ASourceNamedByItsFileIsShown)
{
    partB->SetFileName(L"/models/bracket-b.v3d");
    PropAssemblyComponentObject object(component);
    EXPECT_FALSE(object.m_sourceNamed) << "a source never saved has no name";
    object.m_sourceNamed = true;
    object.m_sourceName = L"/models/unknown.v3d";
    EXPECT_FALSE(object.ApplySourcesToInstance(component, editor.get())) << "not open";
    EXPECT_EQ(GetSourceDocument(*instance), &*partA);
    object.m_sourceName = L"/models/bracket-b.v3d";
    EXPECT_FALSE(object.ApplySourcesToInstance(component, nullptr)) << "no editor";
    EXPECT_TRUE(object.SetPropToModelObject(editor.get(), component));
    EXPECT_EQ(GetSourceDocument(*instance), &*partB);

    PropAssemblyComponentObject reread(component);
    EXPECT_TRUE(reread.m_sourceNamed);
    EXPECT_EQ(reread.m_sourceName, L"/models/bracket-b.v3d");
    EXPECT_FALSE(reread.ApplySourcesToInstance(component, editor.get())) << "shown already";
}

TEST_F(PropAssemblyComponent, AHatchTheEditorAppliedIsNotAppliedTwice)
{
    PropAssemblyComponentObject object(component);
    GrHatchNumbData hatch = object.GetHatch();
    hatch.styleId = 5;
    object.SetHatch(hatch);
    object.SetHatchAlreadyApplied(true);
    EXPECT_TRUE(object.ApplyHatchDataToInstance(*instance));
    EXPECT_FALSE(model::MixDataStore::Of(*component)->GetOwnHatch()) << "not written again";
    EXPECT_FALSE(object.IsHatchAlreadyApplied());
    EXPECT_TRUE(object.ApplyHatchDataToInstance(*instance));
    EXPECT_EQ(model::MixDataStore::Of(*component)->GetOwnHatch()->styleId, 5);
    hatch.name = L"another name";
    object.SetHatch(hatch);
    EXPECT_TRUE(object.ApplyHatchDataToInstance(*instance)) << "a hatch differing in its name";
    EXPECT_FALSE(object.ApplyHatchDataToInstance(*instance));
}

TEST_F(PropAssemblyComponent, TheHatchAndTheSourceAreOneUndoableStep)
{
    partB->SetFileName(L"/models/bracket-b.v3d");
    const auto hatchOf = [this]() -> std::optional<GrHatchNumbData> {
        return model::MixDataStore::Of(*component)->GetOwnHatch();
    };
    PropAssemblyComponentObject object(component);
    GrHatchNumbData hatch = object.GetHatch();
    hatch.angle = 60.0f;
    object.SetHatch(hatch);
    object.m_sourceNamed = true;
    object.m_sourceName = L"/models/bracket-b.v3d";
    ASSERT_TRUE(object.SetPropToModelObject(editor.get(), component));
    ASSERT_TRUE(hatchOf());
    EXPECT_EQ(hatchOf()->angle, 60.0f);
    EXPECT_EQ(GetSourceDocument(*instance), &*partB);

    Undo().Undo();
    EXPECT_FALSE(hatchOf()) << "the part's hatch again";
    EXPECT_EQ(GetSourceDocument(*instance), &*partA);
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "one step";
    Undo().Redo();
    ASSERT_TRUE(hatchOf());
    EXPECT_EQ(hatchOf()->angle, 60.0f);
    EXPECT_EQ(GetSourceDocument(*instance), &*partB);

    hatch.angle = 15.0f;
    object.SetHatch(hatch);
    ASSERT_TRUE(object.SetPropToModelObject(editor.get(), component));
    Undo().Undo();
    ASSERT_TRUE(hatchOf());
    EXPECT_EQ(hatchOf()->angle, 60.0f) << "the hatch it had before";
}

TEST_F(PropAssemblyComponent, BillOfMaterialsFlagsAreWrittenOnlyWhenChanged)
{
    PropInstanceAdd flags(component);
    EXPECT_TRUE(flags.m_createSpcObject) << "a new instance gets an object";
    EXPECT_FALSE(flags.m_revealComposition);
    EXPECT_FALSE(flags.SetPropToModelObject(editor.get(), component)) << "nothing changed";
    flags.m_createSpcObject = false;
    flags.m_revealComposition = true;
    EXPECT_FALSE(flags.SetPropToModelObject(nullptr, component)) << "no editor";
    EXPECT_TRUE(flags.SetPropToModelObject(editor.get(), component));
    EXPECT_FALSE(instance->IsCreateSpcObject());
    EXPECT_TRUE(instance->IsRevealComposition());
    EXPECT_FALSE(flags.SetPropToModelObject(editor.get(), component));

    PropInstanceAdd ofTop(&Top());
    EXPECT_FALSE(ofTop.m_createSpcObject || ofTop.m_revealComposition);
    ofTop.m_revealComposition = true;
    EXPECT_FALSE(ofTop.SetPropToModelObject(editor.get(), &Top())) << "not an instance";
}

} // namespace
