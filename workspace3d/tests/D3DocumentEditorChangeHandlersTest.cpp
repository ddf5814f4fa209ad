#include "workspace3d/tests/EditorFixture.h"

#include "filemodel/VexDocEditorRegistrar.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/HeldDocument.h"

namespace {

class ChangeHandlersTest : public EditorFixture
{
protected:
    ChangeHandlersTest() { VexDocEditorRegistrar::Instance().Add(*m_document, *m_editor); }

    // Sends a rename of the document through the model core; whether the editor was registered
    // while the change ran.
    bool RenameWhileRegistered(D3Document& document)
    {
        model::D3NotifyRenameDocument rename;
        rename.document = &document;
        model::NotifyBatch batch(m_document->GetModel());
        batch.Add(rename);
        bool registered = false;
        EXPECT_TRUE(batch.Run([&] { registered = Registered(); }));
        return registered;
    }
    bool Registered() const
    {
        return VexDocEditorRegistrar::Instance().Find(*m_document) ==
               static_cast<D2D3DocumentEditor*>(m_editor.get());
    }
};

TEST_F(ChangeHandlersTest, ARenameOfItsDocumentRegistersTheEditorAgainAfterTheChange)
{
    EXPECT_FALSE(RenameWhileRegistered(*m_document));
    EXPECT_TRUE(Registered());

    testkit::HeldDocument other(SysDocumentType::dt_3DPart);
    EXPECT_TRUE(RenameWhileRegistered(*other));
    EXPECT_TRUE(Registered());
}

TEST_F(ChangeHandlersTest, ExcludingFeaturesClearsTheSelection)
{
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_TRUE(folder);
    m_editor->Select(Seen(*folder), false);
    ASSERT_EQ(m_editor->GetSelectedCount(), 1u);
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Exclude(Top(), {static_cast<IfFeature*>(folder.get())})),
              1);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

} // namespace
