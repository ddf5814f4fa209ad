// Property objects of a component written back: its own name and marking, layer and states, one
// step of history per apply, a refusal reported as one.
#include "EditorFixture.h"

#include "history3d/IManager.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Utilities/Props/PropObject.h"

namespace {

class Veto final : public model::D3ModelSubscriber
{
public:
    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    bool CanChange(const model::D3NotifyChangeProperties&) override { return !refuse; }
    bool refuse = false;
};

class PropComponent : public EditorFixture
{
protected:
    const BodyProperties* Own() const
    {
        return model::MixDataStore::Of(Top())->GetOwnProperties(false);
    }
    undoredo::IManager& Undo() const { return *m_editor->GetUndoRedoMng(); }

    Veto veto;
};

TEST_F(PropComponent, NameAndMarkingAreWrittenInOneUndoableStep)
{
    PropDetailObject object(&Top(), true, true);
    EXPECT_EQ(object.GetName(), L"");
    object.SetName(L"Housing");
    object.SetMarking(L"HS-01");
    object.GetLayeredObjectProp()->SetLayerId(7);
    ASSERT_TRUE(object.SetPropToModelObject(m_editor.get(), &Top()));
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->name, L"Housing");
    EXPECT_EQ(Own()->marking, L"HS-01");
    EXPECT_EQ(Own()->layer, 7u);

    const PropDetailObject reread(&Top(), true, true);
    EXPECT_EQ(reread.GetName(), L"Housing");
    EXPECT_EQ(reread.GetMarking(), L"HS-01");

    ASSERT_TRUE(Undo().CanUndoRedo(true));
    Undo().Undo();
    EXPECT_EQ(Own()->name, L"");
    EXPECT_EQ(Own()->marking, L"");
    EXPECT_EQ(Own()->layer, 0xFFFFFFFFu);
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "one step for the whole apply";
    Undo().Redo();
    EXPECT_EQ(Own()->marking, L"HS-01");
}

TEST_F(PropComponent, WhatIsNotWritableOrMixedIsNeverWritten)
{
    PropDetailObject object(&Top(), false, false);
    object.SetName(L"Housing");
    object.SetMarking(L"HS-01");
    object.GetLayeredObjectProp()->SetStates(lvsUndefined, lpsUndefined);
    object.GetEditabilityObjectProp() = PropEditabilityObject(lesUndefined);
    ASSERT_TRUE(object.SetPropToModelObject(m_editor.get(), &Top()));
    EXPECT_EQ(Own(), nullptr) << "nothing changed, nothing kept";
    EXPECT_FALSE(Undo().CanUndoRedo(true));

    PropDetailObject named(&Top(), true, false);
    named.SetName(L"Housing");
    named.SetMarking(L"HS-01");
    ASSERT_TRUE(named.SetPropToModelObject(m_editor.get(), &Top()));
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->name, L"Housing");
    EXPECT_EQ(Own()->marking, L"") << "the marking is not writable";
    EXPECT_EQ(Own()->visibility, 2u);
}

TEST_F(PropComponent, ARefusedWriteIsReportedAndChangesNothing)
{
    PropDetailObject object(&Top(), true, true);
    object.SetName(L"Housing");
    EXPECT_FALSE(object.SetPropToModelObject(nullptr, &Top()));
    EXPECT_FALSE(object.SetPropToModelObject(m_editor.get(), nullptr));
    veto.refuse = true;
    EXPECT_FALSE(object.SetPropToModelObject(m_editor.get(), &Top()));
    EXPECT_TRUE(Own() == nullptr || Own()->name.empty());
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "a refusal leaves no step";
}

TEST_F(PropComponent, OnlyAnEmbodimentNotCurrentIsTold)
{
    const std::optional<MbPath> other = m_document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(other);
    IfComponent* second = m_document->GetTopComponent(false, *other);
    const auto seen = [](IfComponent* component) {
        return CompTrObject<IfSomething>(component, component);
    };
    EXPECT_TRUE(IsNotCurrentEmbodiment(seen(second)));
    EXPECT_FALSE(IsNotCurrentEmbodiment(seen(&Top())));
    EXPECT_FALSE(IsNotCurrentEmbodiment(Seen(0))) << "a plane is no embodiment";
    EXPECT_FALSE(IsNotCurrentEmbodiment({}));
    ASSERT_TRUE(m_document->GetEmbodiments().SetCurrent(*other));
    EXPECT_FALSE(IsNotCurrentEmbodiment(seen(second)));
    EXPECT_TRUE(IsNotCurrentEmbodiment(seen(m_document->GetTopComponent(false))));
}

} // namespace
