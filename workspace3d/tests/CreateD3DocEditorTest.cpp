#include "workspace3d/Editor/CreateD3DocEditor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "basekit/SPtr.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "prefstore/DocTemplates.h"
#include "testkit/HeldDocument.h"
#include "uishell/HostJournal.h"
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
    EXPECT_TRUE(editor->GetD3Document()->GetDocInfo()->IsNew());
}

TEST(CreateD3DocEditor, TheNewAssemblyIsMadeFromTheTemplate)
{
    const auto file = std::filesystem::temp_directory_path() / "workspace3d_template.vxa";
    {
        testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
        auto demand = std::make_unique<BaseTechnicalDemand>();
        demand->SetText(TeBaseText({L"Unspecified radii 2 mm"}));
        assembly->SetTechnicalDemand(std::move(demand));
        ASSERT_TRUE(d3doc::utils::Save(assembly.get(), file.wstring().c_str(), 0, 0, false));
    }
    const auto part = std::filesystem::temp_directory_path() / "workspace3d_template.vxp";
    {
        testkit::HeldDocument document(SysDocumentType::dt_3DPart);
        ASSERT_TRUE(d3doc::utils::Save(document.get(), part.wstring().c_str(), 0, 0, false));
    }
    struct Case
    {
        std::filesystem::path templateFile;
        bool made;
    };
    for (const Case& c : {Case{file, true}, Case{part, false}, Case{file.wstring() + L".gone", false}}) {
        SCOPED_TRACE(c.templateFile.string());
        GetDocTemplates().assembly = c.templateFile.wstring();
        const auto editor = Adopt(NewD3AssemblyEditor(nullptr));
        ASSERT_EQ(editor != nullptr, c.made);
        if (!editor)
            continue;
        const D3Document& made = *editor->GetD3Document();
        EXPECT_EQ(made.GetDocumentType(), SysDocumentType::dt_3DAssembly);
        ASSERT_TRUE(made.GetTechnicalDemand());
        EXPECT_EQ(made.GetTechnicalDemand()->GetText(), TeBaseText({L"Unspecified radii 2 mm"}));
        EXPECT_TRUE(made.GetFileName().empty());
        EXPECT_TRUE(made.GetDocInfo()->IsNew());
        EXPECT_FALSE(made.IsChanged());
    }
    GetDocTemplates().assembly.clear();
    std::filesystem::remove(file);
    std::filesystem::remove(part);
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

TEST(CreateD3DocEditor, ClosingGivesUpTheCallersReferenceAndClosesForTheOthers)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    D3AssemblyEditor* editor = CreateD3DocEditor(part.get());
    ASSERT_TRUE(editor);
    editor->AddRef(); // somebody else's
    editor->OnActivateDeactivate(true);
    EXPECT_EQ(editor->LtCloseDocument(), part.get());
    EXPECT_EQ(editor->UseCount(), 1);
    EXPECT_FALSE(editor->IsActivated());
    EXPECT_EQ(VexDocEditorRegistrar::Instance().Find(*part), nullptr);

    // The last reference: the editor goes and nothing is closed.
    const WeakReference weak = editor->GetWeak();
    EXPECT_EQ(editor->LtCloseDocument(), nullptr);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_TRUE(D3DocRegistrar::Get().IsRegistered(*part)) << "the test still holds it";
}

// A document saved in a protected component set opens only for the user who logs in to it;
// the dialog never shows a password in the journal, and a set without a password opens without
// asking.
TEST(CreateD3DocEditor, AProtectedComponentSetOpensOnlyWithItsPassword)
{
    const auto file = std::filesystem::temp_directory_path() / "workspace3d_protected_set.vxa";
    {
        testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
        VexlorDocInfo& info = *assembly->GetDocInfo();
        const std::size_t set = info.GetReadingRegimes().Add(L"Welding");
        ASSERT_TRUE(info.GetReadingRegimes().SetCurrent(set));
        ASSERT_TRUE(info.GetPasswordHolder().Protect(info.GetReadingRegimes().Get(set)->key,
                                                     L"arc-42", L"", false));
        ASSERT_TRUE(d3doc::utils::Save(assembly.get(), file.wstring().c_str(), 0, 0, false));
    }
    struct Case
    {
        const wchar_t* answer; // null: the user closes the dialog
        bool opens;
    };
    for (const Case& c : {Case{nullptr, false}, Case{L"0", false}, Case{L"1|arc-41", false},
                          Case{L"3", false}, Case{L"2", false}, Case{L"1|arc-42", true}}) {
        SCOPED_TRACE(c.answer ? std::wstring(c.answer) : L"none");
        hostjournal::Clear();
        if (c.answer)
            hostjournal::Script("passwordDialog", c.answer);
        const auto editor = Adopt(CreateD3DocEditor(file.wstring().c_str()));
        EXPECT_EQ(editor != nullptr, c.opens);
        const std::vector<hostjournal::Entry> entries = hostjournal::Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text, L"1 Welding");
        if (editor) {
            const VexlorDocInfo& info = *editor->GetD3Document()->GetDocInfo();
            EXPECT_TRUE(info.GetPasswordHolder().IsLoginTo(info.GetReadingRegimes().Get(5)->key,
                                                           false));
        }
    }
    hostjournal::Clear();
    std::filesystem::remove(file);
}

} // namespace
