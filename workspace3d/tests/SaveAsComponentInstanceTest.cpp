#include "workspace3d/Editor/SaveAsComponentInstance.h"

#include "filedialogs/MenuCommand.h"
#include "history3d/IManager.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/DocumentFile.h"
#include "testkit/AssertReports.h"
#include "workspace3d/tests/AssemblyEditorFixture.h"
#include "workspace3d/tests/SavingFixture.h"

namespace {

class SaveAsComponentInstanceTest : public AssemblyEditorFixture
{
protected:
    SaveAsComponentInstanceTest()
    {
        hostjournal::Clear();
        saving::AddBoss(*partA, partA.Top(), 2, 3, 4);
    }
    ~SaveAsComponentInstanceTest() override
    {
        for (const auto& file : files)
            std::filesystem::remove(file);
    }
    std::wstring File(const std::string& name)
    {
        files.push_back(saving::TempFile(name));
        std::filesystem::remove(files.back());
        return files.back().wstring();
    }

    std::vector<std::filesystem::path> files;
};

TEST_F(SaveAsComponentInstanceTest, TheInstanceTakesTheSourceSavedUnderTheNewName)
{
    IfAssmComponent& instance = *Instance(*first);
    struct Case
    {
        const char* name;
        bool sourceSaved;
        SysDocumentType type;
    };
    // A saved, unchanged source of the same type is read again from its file; the others are
    // converted (an assembly's source back to a part included).
    for (const Case& c : {Case{"instance.vxp", true, SysDocumentType::dt_3DPart},
                          Case{"instance.vxa", false, SysDocumentType::dt_3DAssembly},
                          Case{"instance_copy.vxp", false, SysDocumentType::dt_3DPart}}) {
        SCOPED_TRACE(c.name);
        D3Document* source = GetSourceDocument(instance);
        if (c.sourceSaved)
            ASSERT_TRUE(d3doc::utils::Save(source, File("source.vxp").c_str(), 0, 0, false));
        const std::wstring name = File(c.name);
        SaveAsComponentInstance(*editor, instance, name.c_str());

        const D3Document* now = GetSourceDocument(instance);
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, source);
        EXPECT_EQ(now->GetFileName(), name);
        EXPECT_EQ(now->GetDocumentType(), c.type);
        const d3doc::file::Opened written = d3doc::file::Read(name);
        ASSERT_TRUE(written.document);
        EXPECT_EQ(written.document->GetDocumentType(), c.type);
        EXPECT_NEAR(saving::FiguresOf(*written.document).volume, 24, 1e-6);
    }
}

TEST_F(SaveAsComponentInstanceTest, APartSavedWithoutHistoryKeepsOnlyItsBody)
{
    IfAssmComponent& instance = *Instance(*first);
    const auto historyOf = [](const D3Document& document) {
        std::vector<std::string> classes;
        for (const SPtr<PartObject>& object :
             document.GetTopComponent(false)->ReturnPartRebuildResult()->GetObjects())
            if (!object->IsPredefined())
                classes.push_back(object->GetKind().className);
        return classes;
    };
    const std::vector<std::string> history = historyOf(*GetSourceDocument(instance));
    ASSERT_EQ(history.size(), 2u) << "a sketch and its extrusion";
    struct Case
    {
        unsigned command;
        const wchar_t* options; // the answer to the save-as options; null: not asked
        std::vector<std::string> expected;
    };
    const std::vector<std::string> body{"ImportedBody"};
    for (const Case& c : {Case{0, nullptr, history}, Case{40011, L"0", history},
                          Case{40011, L"1", body}}) {
        SCOPED_TRACE(c.command);
        hostjournal::Clear();
        opensave::SetMenuCommand(c.command);
        if (c.options)
            hostjournal::Script("saveAsOptions", c.options);
        const std::wstring name =
            File("without_history_" + std::to_string(files.size()) + ".vxp");
        SaveAsComponentInstance(*editor, instance, name.c_str());
        EXPECT_EQ(saving::JournalCount("saveAsOptions"), c.options ? 1u : 0u);
        const d3doc::file::Opened written = d3doc::file::Read(name);
        ASSERT_TRUE(written.document);
        EXPECT_EQ(historyOf(*written.document), c.expected);
        EXPECT_NEAR(saving::FiguresOf(*written.document).volume, 24, 1e-6);
    }
    opensave::SetMenuCommand(0);
}

TEST_F(SaveAsComponentInstanceTest, NothingBeforeTheCallCanBeUndone)
{
    {
        const std::unique_ptr<ISequencingOfActions> change = editor->BeginChange();
        ChangePart(*assembly);
    }
    ASSERT_TRUE(editor->GetUndoRedoMng()->CanUndoRedo(true));
    const std::size_t objects = Top().ReturnPartRebuildResult()->GetCountObject();
    SaveAsComponentInstance(*editor, *Instance(*first), File("undo.vxp").c_str());
    while (editor->GetUndoRedoMng()->CanUndoRedo(true))
        editor->GetUndoRedoMng()->Undo();
    EXPECT_EQ(Top().ReturnPartRebuildResult()->GetCountObject(), objects);
}

TEST_F(SaveAsComponentInstanceTest, MisuseIsReportedAndAMissingNameDoesNothing)
{
    testkit::AssertReports reports;
    D3Document* source = GetSourceDocument(*Instance(*first));
    SaveAsComponentInstance(*editor, *Instance(*first), nullptr);
    EXPECT_EQ(reports.Count("(saveFileName != nullptr)"), 1u);
    EXPECT_EQ(GetSourceDocument(*Instance(*first)), source);

    SaveAsComponentInstance(*editor, *Instance(*first), File("instance.txt").c_str());
    EXPECT_EQ(reports.Count(), 2u);
    EXPECT_EQ(GetSourceDocument(*Instance(*first)), source);
}

} // namespace
