// The selection never keeps an object the model has taken away: a deleted object, an object whose
// addition was undone, and what is seen through an instance that goes. Run under
// AddressSanitizer, the clears and the editor's end below read freed memory if a member stays.
#include "EditorFixture.h"

#include "history3d/IManager.h"
#include "modelctl3d/Embodiments.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"

#include <memory>

namespace {

using Handle = CompTrObject<IfSomething>;

class SelectionLifetimeTest : public EditorFixture
{
protected:
    // A folder that only the part holds, selected; its handle.
    Handle SelectedFolderHeldByThePart()
    {
        PartObject* folder = AddFolder().get();
        EXPECT_TRUE(folder);
        const Handle handle = Seen(*folder);
        m_editor->Select(handle, false);
        EXPECT_TRUE(m_editor->IsSelected(handle));
        return handle;
    }

    bool Delete(const Handle& handle) const
    {
        return controller::RunLocked(controller::feature::Delete(
                   Top(), {QueryInterface<IfFeature>(handle.obj)}, {}, false, false, false)) == 1;
    }

    undoredo::IManager& Undo() const { return *m_editor->GetUndoRedoMng(); }
};

TEST_F(SelectionLifetimeTest, ADeletedObjectLeavesTheSelectionBeforeItGoes)
{
    const Handle deleted = SelectedFolderHeldByThePart();
    const Handle kept = Seen(0);
    m_editor->Select(kept, false);
    ASSERT_TRUE(Delete(deleted));

    EXPECT_EQ(m_editor->GetSelectedCount(), 1u);
    Handle first;
    ASSERT_TRUE(m_editor->GetFirstSelected(first, false));
    EXPECT_EQ(first.obj, kept.obj) << "the other member stays";
    m_editor->UnselectAll(false);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

TEST_F(SelectionLifetimeTest, AnObjectWhoseAdditionIsUndoneLeavesTheSelection)
{
    {
        const std::unique_ptr<ISequencingOfActions> change = m_editor->BeginChange();
        SelectedFolderHeldByThePart();
    }
    ASSERT_EQ(m_editor->GetSelectedCount(), 1u);
    Undo().Undo();
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u) << "nothing handed out that is not in the part";

    // Another change drops the redo step and, with it, the last hold on the folder.
    {
        const std::unique_ptr<ISequencingOfActions> change = m_editor->BeginChange();
        ASSERT_TRUE(AddFolder());
    }
    ASSERT_FALSE(Undo().CanUndoRedo(false));
    m_editor->ClearEnvironment(nullptr);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

TEST_F(SelectionLifetimeTest, AnEditorClosedAfterADeletionTouchesNothingDeleted)
{
    ASSERT_TRUE(Delete(SelectedFolderHeldByThePart()));
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
    m_editor.reset();
}

TEST_F(SelectionLifetimeTest, WhatAnInstanceShowsLeavesTheSelectionWithTheInstance)
{
    testkit::HeldDocument source(SysDocumentType::dt_3DPart);
    D3Document* assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<RecordingEditor> editor(new RecordingEditor(*assembly));
    IfComponent& top = *editor->GetTopComponent(false);
    IfFeature* instance = nullptr;
    {
        const SPtr<PartObject> made =
            controller::instance::Create(top, *source, {}, MbPlacement3D());
        ASSERT_TRUE(made);
        instance = static_cast<IfFeature*>(made.get());
        ASSERT_EQ(controller::RunLocked(
                      controller::instance::Add(top, *QueryInterface<IfAssmComponent>(instance))),
                  1);
    }
    IfComponent* shown = QueryInterface<IfAssmComponent>(instance)->GetComponent();
    ASSERT_TRUE(shown);
    const Handle sourceOrigin(shown->GetDefaultObject(6), shown);
    editor->Select({sourceOrigin, Handle(instance, &top), Handle(top.GetDefaultObject(6), &top)},
                   false, selectionAdd);
    ASSERT_EQ(editor->GetSelectedCount(), 3u);

    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Delete(top, {instance}, {}, false, false, false)),
              1);
    EXPECT_EQ(editor->GetSelectedCount(), 1u) << "the instance and what it showed went";
    editor->UnselectAll(false);
    editor.reset();
}

TEST_F(SelectionLifetimeTest, WhatAnInstanceShowedLeavesTheSelectionWhenItShowsAnotherSource)
{
    testkit::HeldDocument source(SysDocumentType::dt_3DPart);
    testkit::HeldDocument otherSource(SysDocumentType::dt_3DPart);
    D3Document* assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<RecordingEditor> editor(new RecordingEditor(*assembly));
    IfComponent& top = *editor->GetTopComponent(false);
    const SPtr<PartObject> made = controller::instance::Create(top, *source, {}, MbPlacement3D());
    ASSERT_TRUE(made);
    auto& instance = *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(made.get()));
    ASSERT_EQ(controller::RunLocked(controller::instance::Add(top, instance)), 1);
    IfComponent* shown = instance.GetComponent();
    editor->Select({Handle(shown->GetDefaultObject(6), shown),
                    Handle(static_cast<IfFeature*>(made.get()), &top)},
                   false, selectionAdd);
    ASSERT_EQ(editor->GetSelectedCount(), 2u);
    source.Release();

    ASSERT_EQ(
        controller::RunLocked(controller::instance::ChangeSourceDoc(instance, *otherSource, {})),
        1);
    EXPECT_EQ(editor->GetSelectedCount(), 1u) << "the instance itself stays";
    editor->UnselectAll(false);
}

TEST_F(SelectionLifetimeTest, WhatARemovedEmbodimentShowedLeavesTheSelection)
{
    MbPath added;
    ASSERT_EQ(controller::RunLocked(
                  controller::embodyment::Add(*m_document, {}, VariantMarking(L"-01"), &added)),
              1);
    ASSERT_EQ(controller::RunLocked(controller::embodyment::SetCurrent(*m_document, added)), 1);
    m_editor->Select(Seen(6), false);
    ASSERT_EQ(m_editor->GetSelectedCount(), 1u);

    ASSERT_EQ(controller::RunLocked(controller::embodyment::Delete(*m_document, added)), 1);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
    m_editor->UnselectAll(false);
}

// The assembly's editor selected an object of the part through an instance; the part's own
// editor deletes it, a change of the part's model only.
TEST_F(SelectionLifetimeTest, AnObjectDeletedInTheSourceOfAnInstanceLeavesTheSelection)
{
    D3Document* assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<RecordingEditor> editor(new RecordingEditor(*assembly));
    IfComponent& top = *editor->GetTopComponent(false);
    const SPtr<PartObject> made =
        controller::instance::Create(top, *m_document, {}, MbPlacement3D());
    ASSERT_TRUE(made);
    auto& instance = *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(made.get()));
    ASSERT_EQ(controller::RunLocked(controller::instance::Add(top, instance)), 1);
    IfComponent* shown = instance.GetComponent();
    PartObject* folder = AddFolder().get();
    ASSERT_TRUE(folder);
    const Handle seen(static_cast<IfFeature*>(folder), shown);
    editor->Select({seen, Handle(top.GetDefaultObject(6), &top)}, false, selectionAdd);
    ASSERT_EQ(editor->GetSelectedCount(), 2u);

    ASSERT_TRUE(Delete(Seen(*folder)));
    EXPECT_EQ(editor->GetSelectedCount(), 1u);
    editor->UnselectAll(false);
    editor.reset();
}

} // namespace
