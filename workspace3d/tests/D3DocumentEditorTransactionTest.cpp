// A change handed out by the editor (BeginChange) that outlives the undo manager it was opened
// on: the editor replaced its manager for a reloaded document, or went itself.
#include "EditorFixture.h"

#include "history3d/IManager.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "partmodel3d/ModelChange.h"

namespace {

class EditorTransactionTest : public EditorFixture
{
protected:
    // Reloads the editor's document from inside a model change, as the document file reader
    // does, with a new document in its place.
    D3Document* ReloadInsideAChange()
    {
        D3Document* replacement = D3Document::Create(SysDocumentType::dt_3DPart).release();
        D3Document& reloaded = *m_document;
        D3DocRegistrar::Get().Hold(reloaded);
        model::D3NotifyReloadDocument change;
        change.document = &reloaded;
        change.newDocument = replacement;
        EXPECT_TRUE(model::NotifyBatch(reloaded.GetModel()).Add(change).Run([] {}));
        D3DocRegistrar::Get().Release(reloaded, true);
        m_document = replacement;
        return replacement;
    }
};

TEST_F(EditorTransactionTest, AChangeOpenWhileTheDocumentIsReloadedEndsWithoutTheOldManager)
{
    std::unique_ptr<ISequencingOfActions> change = m_editor->BeginChange();
    ASSERT_TRUE(AddFolder());
    D3Document* replacement = ReloadInsideAChange();
    ASSERT_EQ(m_editor->GetD3Document(), replacement);

    change.reset();
    undoredo::IManager& manager = *m_editor->GetUndoRedoMng();
    EXPECT_FALSE(manager.IsTransactionOpen());
    EXPECT_FALSE(manager.CanUndoRedo(true)) << "the old document's step went with its manager";

    // The new manager records the new document's changes.
    {
        const std::unique_ptr<ISequencingOfActions> next = m_editor->BeginChange();
        ASSERT_TRUE(AddFolder());
    }
    EXPECT_TRUE(manager.CanUndoRedo(true));
}

TEST_F(EditorTransactionTest, AChangeOutlivingItsEditorEndsQuietly)
{
    std::unique_ptr<ISequencingOfActions> change = m_editor->BeginChange();
    ASSERT_TRUE(AddFolder());
    m_editor.reset();
    change.reset();
}

} // namespace
