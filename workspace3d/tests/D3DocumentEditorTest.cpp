#include "EditorFixture.h"

#include "basekit/IfPtr.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "history3d/IManager.h"
#include "hostkit/MenuState.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "partmodel3d/IfPickOut.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/AssertReports.h"
#include "uishell/SelectNotify.h"
#include "workspace3d/Editor/D3EditorGroup.h"
#include "workspace3d/Utilities/ISelectionManager3DEvents.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using Handle = CompTrObject<IfSomething>;
using D3DocumentEditorTest = EditorFixture;

TEST_F(D3DocumentEditorTest, InterfacePartsShareOneObject)
{
    RecordingEditor& editor = *m_editor;
    EXPECT_EQ(editor.QueryInterfaceCast(0), editor.QueryInterfaceCast(4000));
    EXPECT_EQ(QueryInterface<IfD3Editor>(&static_cast<IfD3Editor&>(editor)),
              static_cast<IfD3Editor*>(&editor));
    EXPECT_EQ(editor.QueryInterfaceCast(4003), static_cast<IfD3SelectionManager*>(&editor));
    EXPECT_EQ(editor.QueryInterfaceCast(8014), static_cast<D2D3DocumentEditor*>(&editor));
    EXPECT_EQ(editor.QueryInterfaceCast(4001), nullptr) << "no visual editor";

    IfPtr<IfD3SelectionManager> selection(&static_cast<IfD3Editor&>(editor));
    EXPECT_EQ(editor.UseCount(), 2) << "one count for every part";
}

TEST_F(D3DocumentEditorTest, TheDocumentOutlivesTheEditorOnlyWhileTheRegistrarKeepsIt)
{
    for (const bool hostHolds : {true, false}) {
        SCOPED_TRACE(hostHolds ? "held by the host too" : "held by the editor only");
        D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
        const std::weak_ptr<bool> alive = document->GetAliveToken();
        if (hostHolds)
            D3DocRegistrar::Get().Hold(*document);

        SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));
        VexDocEditorRegistrar::Instance().Add(*document, *editor);
        editor.reset();

        EXPECT_EQ(!alive.expired(), hostHolds);
        if (hostHolds) {
            EXPECT_EQ(VexDocEditorRegistrar::Instance().Find(*document), nullptr)
                << "the editor took its mapping away";
            D3DocRegistrar::Get().Release(*document, true);
        }
    }
}

TEST_F(D3DocumentEditorTest, AssembliesAreDocumentsOfTypesSixAndEight)
{
    struct Case
    {
        SysDocumentType type;
        bool assembly;
    };
    const Case cases[] = {{SysDocumentType::dt_3DPart, false},
                          {SysDocumentType::dt_3DAssembly, true},
                          {SysDocumentType::dt_3DAssemblyTech, true}};
    for (const Case& c : cases) {
        SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*D3Document::Create(c.type).release()));
        EXPECT_EQ(editor->IsAssembly(), c.assembly) << int(c.type);
    }
}

TEST_F(D3DocumentEditorTest, SelectAddsRemovesTogglesAndReplaces)
{
    const Handle notSelectable(&Top(), &Top()); // a component is no feature
    struct Case
    {
        const char* name;
        std::vector<unsigned> before;
        std::vector<Handle> given;
        SelectionType type;
        std::vector<unsigned> after;
        int reported; // objects reported to PostSelectOperation; -1: no report
        dpGDIMode mode;
    };
    const Case cases[] = {
        {"add", {}, {Seen(0), Seen(1)}, selectionAdd, {0, 1}, 2, dpSelected},
        {"add nothing new", {0}, {Seen(0), notSelectable}, selectionAdd, {0}, -1, dpSelected},
        {"remove", {0, 1}, {Seen(0)}, selectionRemove, {1}, 1, dpOwnColor},
        {"remove what is not there", {1}, {Seen(0)}, selectionRemove, {1}, -1, dpOwnColor},
        {"toggle", {0}, {Seen(0), Seen(1)}, selectionToggle, {1}, 2, dpOwnColor},
        {"toggle to add", {}, {Seen(2)}, selectionToggle, {2}, 1, dpSelected},
        {"replace", {0, 1}, {Seen(2)}, selectionReplace, {2}, 1, dpSelected},
        {"replace by nothing", {0}, {}, selectionReplace, {}, 0, dpSelected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_editor->UnselectAll(false);
        for (unsigned number : c.before)
            m_editor->Select(Seen(number), false);
        m_editor->reports.clear();

        m_editor->Select(c.given, true, c.type);

        ASSERT_EQ(m_editor->GetSelectedCount(), c.after.size());
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ((*m_editor->GetEditGroup())[i]->obj, Seen(c.after[i]).obj);
        if (c.reported < 0) {
            EXPECT_TRUE(m_editor->reports.empty());
            continue;
        }
        ASSERT_EQ(m_editor->reports.size(), 1u);
        EXPECT_EQ(m_editor->reports[0].count, size_t(c.reported));
        EXPECT_EQ(m_editor->reports[0].mode, c.mode);
        EXPECT_TRUE(m_editor->reports[0].redraw);
    }

    testkit::AssertReports asserts;
    m_editor->reports.clear();
    m_editor->Select({Seen(3)}, true, SelectionType(4));
    EXPECT_EQ(asserts.Count("(false)"), 1u);
    EXPECT_TRUE(m_editor->reports.empty());
}

TEST_F(D3DocumentEditorTest, ReportsOfTheWindowlessEditorMarkTheSelectionMenus)
{
    ClearDirtyMenus();
    m_editor->Select(Seen(0), false);
    EXPECT_TRUE(IsDirtyMenu(1025)) << "something is selected";
    EXPECT_TRUE(IsDirtyMenu(1072));
    EXPECT_FALSE(IsDirtyMenu(1));
    ClearDirtyMenus();
}

TEST_F(D3DocumentEditorTest, SingleObjectRequests)
{
    m_editor->Select(static_cast<const Handle*>(nullptr), true);
    m_editor->UnSelect(static_cast<const Handle*>(nullptr), true);
    Handle last;
    EXPECT_FALSE(m_editor->GetLastSelected(last, false));
    EXPECT_TRUE(m_editor->reports.empty());

    m_editor->ToggleSelect(Seen(4));
    EXPECT_TRUE(m_editor->IsSelected(Seen(4)));
    m_editor->Select(Seen(5), false);
    ASSERT_TRUE(m_editor->GetLastSelected(last, false));
    EXPECT_EQ(last.obj, Seen(5).obj);
    ASSERT_TRUE(m_editor->GetFirstSelected(last, true));
    EXPECT_EQ(last.obj, Seen(4).obj);

    m_editor->ToggleSelect(Seen(4));
    EXPECT_FALSE(m_editor->IsSelected(Seen(4)));
    m_editor->UnSelect(Seen(5), false);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);

    ASSERT_EQ(m_editor->reports.size(), 4u);
    EXPECT_EQ(m_editor->reports[0].mode, dpSelected);
    EXPECT_TRUE(m_editor->reports[0].setPlanar) << "a toggle that added";
    EXPECT_EQ(m_editor->reports[2].mode, dpOwnColor);
    EXPECT_FALSE(m_editor->reports[2].setPlanar);
    EXPECT_EQ(m_editor->reports[3].mode, dpOwnColor);
}

TEST_F(D3DocumentEditorTest, ClearingASelectionTellsTheSelectionEventsOnce)
{
    int cleared = 0;
    m_editor->SelectionManager3DEvents()->SubscribeUnselectAll(L"test",
                                                               [&](VexlorDocument& document) {
                                                                   EXPECT_EQ(&document, m_document);
                                                                   ++cleared;
                                                               });

    m_editor->UnselectAll(true);
    EXPECT_EQ(cleared, 0) << "nothing was selected";

    m_editor->Select(Seen(0), false);
    m_editor->UnselectAll(true);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(QueryInterface<IfPickOut>(Seen(0).obj)->IsSelected(Top()));

    m_editor->Select(Seen(0), false);
    LockSelectNotyfy(true);
    m_editor->ClearEnvironment(nullptr);
    LockSelectNotyfy(false);
    EXPECT_EQ(cleared, 1) << "notices held back";
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

TEST_F(D3DocumentEditorTest, ChangesOfTheModelMarkTheDocumentChanged)
{
    ASSERT_FALSE(m_editor->IsChanged());
    ASSERT_TRUE(AddFolder());
    EXPECT_TRUE(m_editor->IsChanged());
    EXPECT_TRUE(m_editor->IsAutoChanged());
}

TEST_F(D3DocumentEditorTest, ANewDocumentTakesTheEditorAndItsRegistrations)
{
    m_editor->Select(Seen(0), false);
    D3Document* next = D3Document::Create(SysDocumentType::dt_3DPart).release();
    const std::weak_ptr<bool> oldAlive = m_document->GetAliveToken();
    undoredo::IManager* oldUndo = m_editor->GetUndoRedoMng();

    EXPECT_TRUE(m_editor->SetNewDocument(*next));

    EXPECT_EQ(m_editor->GetD3Document(), next);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
    EXPECT_TRUE(oldAlive.expired()) << "nobody else held the old document";
    EXPECT_NE(m_editor->GetUndoRedoMng(), oldUndo);
    EXPECT_EQ(VexDocEditorRegistrar::Instance().Find(*next),
              static_cast<D2D3DocumentEditor*>(m_editor.get()));
    EXPECT_TRUE(m_editor->IsAutoChanged());
    EXPECT_TRUE(m_editor->SetNewDocument(*next)) << "the current one";
    m_document = next;
}

} // namespace

namespace {

TEST_F(D3DocumentEditorTest, VariableNamesAreFreeUnlessThePartUsesThem)
{
    model::utils::Process(Top(), [&] { Part().GetEquParVar().Add(L"length", 10); });
    EXPECT_TRUE(m_editor->IsGoodVariableName(nullptr));
    EXPECT_TRUE(m_editor->IsGoodVariableName(L""));
    EXPECT_TRUE(m_editor->IsGoodVariableName(L"width"));
    EXPECT_FALSE(m_editor->IsGoodVariableName(L"length"));
}

TEST_F(D3DocumentEditorTest, LocalNamesLiveWhileSomebodyHoldsThem)
{
    UniqueName& documentNames = *m_document->GetUniqueName();
    const std::uint32_t nextId = documentNames.PeekNextObjectId();

    std::shared_ptr<UniqueName> local = m_editor->GetLocalUniqueName();
    EXPECT_EQ(local->NextObjectId(), nextId) << "starts where the document stands";
    EXPECT_EQ(m_editor->GetLocalUniqueName()->PeekNextObjectId(), nextId + 1)
        << "the same service while held";
    EXPECT_EQ(documentNames.PeekNextObjectId(), nextId) << "the document's stays";

    local.reset();
    EXPECT_EQ(m_editor->GetLocalUniqueName()->PeekNextObjectId(), nextId)
        << "made anew from the document";
}

TEST_F(D3DocumentEditorTest, WritingTheDocumentGivesItTheFileName)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("workspace3d_tests_write_" + std::to_string(::getpid()) + ".vxp");
    std::filesystem::remove(file);
    m_document->SetChanged(true);

    EXPECT_TRUE(m_editor->WriteToFile(file.wstring().c_str(), 0, 0));
    EXPECT_EQ(m_editor->GetFileName(), file.wstring());
    EXPECT_FALSE(m_editor->IsChanged());
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);

    EXPECT_FALSE(m_editor->WriteToFile(L"/nonexistent-folder/part.vxp", 0, 0));
}

// An editor that checks its components before a write, as the assembly editor does.
class RebuildCheckingEditor final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;
    void CheckRebuildNecessity(bool beforeWrite, bool second) override
    {
        checks.push_back({beforeWrite, second, std::filesystem::exists(file)});
    }

    struct Check
    {
        bool beforeWrite;
        bool second;
        bool fileWritten;
    };
    std::filesystem::path file;
    std::vector<Check> checks;
};

TEST_F(D3DocumentEditorTest, AWriteChecksTheComponentsFirst)
{
    SPtr<RebuildCheckingEditor> editor(
        new RebuildCheckingEditor(*D3Document::Create(SysDocumentType::dt_3DPart).release()));
    editor->file = std::filesystem::temp_directory_path() /
                   ("workspace3d_tests_check_" + std::to_string(::getpid()) + ".vxp");
    std::filesystem::remove(editor->file);

    ASSERT_TRUE(editor->WriteToFile(editor->file.wstring().c_str(), 0, 0));
    ASSERT_EQ(editor->checks.size(), 1u);
    EXPECT_TRUE(editor->checks[0].beforeWrite);
    EXPECT_FALSE(editor->checks[0].second);
    EXPECT_FALSE(editor->checks[0].fileWritten) << "checked before the file was written";
    std::filesystem::remove(editor->file);
}

} // namespace

namespace {

TEST_F(D3DocumentEditorTest, OneChangeAroundThreeAdditionsIsOneUndoStep)
{
    const std::size_t before = Part().GetCountObject();
    {
        const std::unique_ptr<ISequencingOfActions> change = m_editor->BeginChange();
        ASSERT_TRUE(change);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(AddFolder());
    }
    ASSERT_EQ(Part().GetCountObject(), before + 3);
    undoredo::IManager& undo = *m_editor->GetUndoRedoMng();

    undo.Undo();
    EXPECT_EQ(Part().GetCountObject(), before) << "all three went back at once";
    EXPECT_FALSE(undo.CanUndoRedo(true));

    undo.Redo();
    EXPECT_EQ(Part().GetCountObject(), before + 3);
    EXPECT_FALSE(undo.CanUndoRedo(false));

    undo.Undo();
    EXPECT_EQ(Part().GetCountObject(), before);
}

} // namespace
