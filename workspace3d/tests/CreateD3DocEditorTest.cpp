#include "workspace3d/Editor/CreateD3DocEditor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "basekit/SPtr.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

#include <unistd.h>

namespace {

SPtr<D3AssemblyEditor> Adopt(D3AssemblyEditor* editor)
{
    return SPtr<D3AssemblyEditor>::Adopt(editor);
}

TEST(CreateD3DocEditor, TakesTheThreeDocumentTypesOnly)
{
    for (int type = 0; type <= 10; ++type)
        EXPECT_EQ(IsD3DocumentType(SysDocumentType{type}), type == 4 || type == 6 || type == 8)
            << type;
    EXPECT_EQ(CreateD3DocEditor(static_cast<D3Document*>(nullptr)), nullptr);
    EXPECT_EQ(CreateD3DocEditor(static_cast<const wchar_t*>(nullptr)), nullptr);
}

TEST(CreateD3DocEditor, MakesAnEditorRegisteredForTheDocument)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    const auto editor = Adopt(CreateD3DocEditor(part.get()));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->UseCount(), 1);
    EXPECT_EQ(editor->GetD3Document(), part.get());
    EXPECT_NE(editor->QueryInterfaceCast(IfD3AssemblyEditor::InterfaceId), nullptr);
    EXPECT_EQ(VexDocEditorRegistrar::Instance().Find(*part),
              static_cast<D2D3DocumentEditor*>(editor.get()));
}

TEST(CreateD3DocEditor, TheFactoryMakesANewAssemblyWithoutADocument)
{
    const auto editor = Adopt(NewD3AssemblyEditor(nullptr));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetD3Document()->GetDocumentType(), SysDocumentType::dt_3DAssembly);
}

TEST(CreateD3DocEditor, ReadsAFileOrTakesTheDocumentOpenFromIt)
{
    const auto file = std::filesystem::temp_directory_path() /
                      ("workspace3d_create_editor_" + std::to_string(::getpid()) + ".vxa");
    {
        testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
        ASSERT_TRUE(d3doc::utils::Save(assembly.get(), file.wstring().c_str(), 0, 0, false));
    }
    const auto editor = Adopt(CreateD3DocEditor(file.wstring().c_str()));
    ASSERT_TRUE(editor);
    D3Document* read = editor->GetD3Document();
    EXPECT_EQ(read->GetDocumentType(), SysDocumentType::dt_3DAssembly);
    EXPECT_EQ(read->GetFileName(), file.wstring());
    EXPECT_TRUE(D3DocRegistrar::Get().IsRegistered(*read));

    // While it is open, the same document is answered.
    const auto second = Adopt(CreateD3DocEditor(file.wstring().c_str()));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetD3Document(), read);

    std::filesystem::remove(file);
    EXPECT_EQ(CreateD3DocEditor((file.wstring() + L".missing").c_str()), nullptr);
}

} // namespace
