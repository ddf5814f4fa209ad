// Property objects of a part's bodies written back: only what differs, never a mixed state.
#include "EditorFixture.h"

#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "history3d/IManager.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Props/PropBody.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

// The box and cylinder of the sample bodies and a second box at (0, 100, 0): three bodies.
SPtr<const MbSolid> ThreeBodies(SimpleName name)
{
    const MbSNameMaker names(name);
    SPtr<MbSolid> box;
    ElementarySolid(
        MbElementarySolidParams::Box(MbPlacement3D(MbCartPoint3D(0, 100, 0)), 5, 5, 5, names), box);
    SPtr<MbSolid> all;
    BooleanSolid(*testkit::BoxAndCylinderBody(name), *box, MbBooleanKind::unite, names, all);
    return all;
}

AdvancedColor Colour(std::int32_t number)
{
    AdvancedColor colour;
    colour.color = number;
    return colour;
}

class PropBodies : public EditorFixture
{
protected:
    PropBodies()
    {
        Part().Insert(PartObjectRegistrar::Get().CreateByClassName("PropBodiesThree",
                                                                   *m_document->GetUniqueName()),
                      Part().GetCountObject());
        model::rebuild::BuildFrom(Part(), nullptr);
        ids = model::MixDataStore::Of(Top())->GetMixIds();
        ids.erase(ids.begin()); // the whole component
        // Mixed layers and states, as a multi-selection meets them.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            BodyProperties& body = Body(i);
            body.layer = static_cast<unsigned>(i + 1);
            body.visibility = static_cast<unsigned>(i % 3);
            body.editability = static_cast<unsigned>((i + 1) % 3);
            body.colour = Colour(10);
        }
    }

    BodyProperties& Body(std::size_t i) const { return *GetBodyProperties(Top(), ids[i], true); }

    // What the properties panel makes of a multi-selection: each body's object, given the
    // merged values (mixed layer and states) and the user's change.
    std::vector<PropBody> Selection(const AdvancedColor& colour) const
    {
        std::vector<PropBody> objects;
        for (unsigned id : ids) {
            PropBody object(&Top(), true, id, nullptr);
            object.GetLayeredObjectProp()->SetLayerId(PropLayeredObject::noLayer);
            object.GetLayeredObjectProp()->SetStates(lvsUndefined, lpsUndefined);
            object.GetEditabilityObjectProp() = PropEditabilityObject(lesUndefined);
            object.SetAdvancedColor(colour);
            objects.push_back(object);
        }
        return objects;
    }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("PropBodiesThree", ThreeBodies));
    std::vector<unsigned> ids;
};

TEST_F(PropBodies, AMultiSelectionWritesOnlyWhatTheUserChanged)
{
    ASSERT_EQ(ids.size(), 3u);
    std::vector<model::D3NotifyChangeProperties> sent;
    std::vector<PropBody> objects = Selection(Colour(42));
    {
        auto step = m_editor->BeginChange();
        for (PropBody& object : objects)
            EXPECT_TRUE(object.SetPropToModelObject(m_editor.get(), &Top()));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(Body(i).colour, Colour(42));
        EXPECT_EQ(Body(i).layer, i + 1) << "layer -1 is never written";
        EXPECT_EQ(Body(i).visibility, i % 3) << "state 3 is never written";
        EXPECT_EQ(Body(i).editability, (i + 1) % 3);
    }

    undoredo::IManager& undo = *m_editor->GetUndoRedoMng();
    ASSERT_TRUE(undo.CanUndoRedo(true));
    undo.Undo();
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(Body(i).colour, Colour(10));
    EXPECT_FALSE(undo.CanUndoRedo(true)) << "one step for the whole apply";
    undo.Redo();
    EXPECT_EQ(Body(2).colour, Colour(42));
}

TEST_F(PropBodies, ASecondWriteSendsNothingLeftToChange)
{
    PropBody object(&Top(), true, ids[0], nullptr);
    object.SetName(L"Box");
    object.GetLayeredObjectProp()->SetLayerId(7);
    ASSERT_TRUE(object.SetPropToModelObject(m_editor.get(), &Top()));
    EXPECT_EQ(Body(0).name, L"Box");
    EXPECT_EQ(Body(0).layer, 7u);
    EXPECT_EQ(Body(1).layer, 2u);

    undoredo::IManager& undo = *m_editor->GetUndoRedoMng();
    undo.Undo();
    EXPECT_EQ(Body(0).layer, 1u);
    EXPECT_EQ(Body(0).name, L"");
    undo.Redo();
    ASSERT_TRUE(object.SetPropToModelObject(m_editor.get(), &Top()));
    undo.Undo();
    EXPECT_EQ(Body(0).name, L"") << "the second write added no step of its own";
}

TEST_F(PropBodies, ReadsTheBodysValues)
{
    Body(1).name = L"Cylinder";
    Body(1).colourOrigin = 3;
    PropBody object(&Top(), true, ids[1], nullptr);
    EXPECT_EQ(object.GetName(), L"Cylinder");
    EXPECT_EQ(object.GetColourOrigin(), 3u);
    EXPECT_EQ(object.GetLayeredObjectProp()->GetLayerId(), 2u);
    EXPECT_EQ(object.GetID(), ids[1]);
    EXPECT_FALSE(
        PropBody(nullptr, true, ids[1], nullptr).SetPropToModelObject(m_editor.get(), nullptr));
}

// Refuses every change of properties while it is set.
class PropertiesVeto final : public model::D3ModelSubscriber
{
public:
    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    bool CanChange(const model::D3NotifyChangeProperties&) override { return !refuse; }
    bool refuse = true;
};

TEST_F(PropBodies, EditabilityReportsWhatTheModelDid)
{
    IfSomething* body = PropBody(&Top(), true, ids[0], nullptr).GetPropObject();
    ASSERT_EQ(Body(0).editability, 1u);
    bool changed = false;
    EXPECT_FALSE(
        PropEditabilityObject(les1).SetPropertyToObject(body, &Top(), changed, m_editor.get()))
        << "the same state";
    EXPECT_FALSE(PropEditabilityObject(lesUndefined)
                     .SetPropertyToObject(body, &Top(), changed, m_editor.get()));
    {
        PropertiesVeto veto;
        EXPECT_FALSE(
            PropEditabilityObject(les2).SetPropertyToObject(body, &Top(), changed, m_editor.get()))
            << "a refused change is no success";
        EXPECT_FALSE(changed);
        EXPECT_EQ(Body(0).editability, 1u);
    }
    EXPECT_TRUE(
        PropEditabilityObject(les2).SetPropertyToObject(body, &Top(), changed, m_editor.get()));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Body(0).editability, 2u);
}

TEST_F(PropBodies, PartsReadTheStatesTheModelKeeps)
{
    IfSomething* body = PropBody(&Top(), true, ids[0], nullptr).GetPropObject();
    EXPECT_EQ(PropEditabilityObject(Top(), body).GetEditabilityState(), les1);
    EXPECT_EQ(PropEditabilityObject(Top(), &Top()).GetEditabilityState(), les0)
        << "a component that keeps no state of its own";

    PartObject& plane = *Part().GetDefaultObject(0);
    plane.SetLayer(4);
    const PropLayeredObject layered(*QueryInterface<IfLayered>(static_cast<IfFeature*>(&plane)));
    EXPECT_EQ(layered.GetLayerId(), 4u);
    EXPECT_EQ(layered.GetVisibilityState(), lvs2) << "shown and projected as its layer says";
    EXPECT_EQ(layered.GetProjectabilityState(), lps2);
}

TEST_F(PropBodies, TheLayerPartWritesOnlyWhatIsChosen)
{
    IfSomething* body = PropBody(&Top(), true, ids[1], nullptr).GetPropObject();
    PropLayeredObject mixed;
    mixed.SetStates(lvsUndefined, lpsUndefined);
    bool visibilityChanged = false;
    EXPECT_FALSE(mixed.SetLayeredPropertyToObject(body, m_editor.get(), &Top(), visibilityChanged));
    EXPECT_EQ(Body(1).layer, 2u);

    PropLayeredObject chosen;
    chosen.SetLayerId(9);
    chosen.SetStates(lvs0, lpsUndefined);
    EXPECT_TRUE(chosen.SetLayeredPropertyToObject(body, m_editor.get(), &Top(), visibilityChanged));
    EXPECT_TRUE(visibilityChanged);
    EXPECT_EQ(Body(1).layer, 9u);
    EXPECT_EQ(Body(1).visibility, 0u);
    EXPECT_EQ(Body(1).projectability, 2u);

    // Through the body's property object: its own body unless another object is given.
    PropBody object(&Top(), true, ids[0], nullptr);
    object.GetLayeredObjectProp()->SetLayerId(11);
    visibilityChanged = false;
    EXPECT_TRUE(object.SetLayeredPropertyToObject(m_editor.get(), &Top(), visibilityChanged));
    EXPECT_EQ(Body(0).layer, 11u);
    EXPECT_FALSE(visibilityChanged);
    object.GetLayeredObjectProp()->SetLayerId(12);
    EXPECT_TRUE(object.SetLayeredPropertyToObject(m_editor.get(), &Top(), visibilityChanged, body));
    EXPECT_EQ(Body(1).layer, 12u);
    EXPECT_EQ(Body(0).layer, 11u);
}

TEST(PropStates, IdentifiersAsATable)
{
    EXPECT_EQ(GetPropVisibilityID(lvs2), 907u);
    EXPECT_EQ(GetPropVisibilityID(lvsUndefined), 3u) << "passed through";
    EXPECT_EQ(GetPropEditabilityID(les1), 909u);
    EXPECT_EQ(GetPropProjectabilityID(lps0), 911u);
    PropLayeredObject layered;
    layered.SetVisibilityState(907);
    EXPECT_EQ(GetPropVisibilityID(layered.GetVisibilityState()), 907u);
    layered.SetVisibilityState(904);
    EXPECT_EQ(layered.GetVisibilityState(), lvs2) << "an id out of range changes nothing";
    PropEditabilityObject editability;
    editability.SetEditabilityState(910);
    EXPECT_EQ(editability.GetEditabilityState(), les2);
}

} // namespace
