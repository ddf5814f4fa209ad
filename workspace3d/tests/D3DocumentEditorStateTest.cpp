// The editor's changed and bounding-box state, its activation, its binding and its move to a
// reloaded document.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "cmdengine/PrManager.h"
#include "filemodel/MdUndoProcessor.h"
#include "filemodel/VexlorDocEditor.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/IfD3SplineFormEditor.h"

#include <string>
#include <vector>

namespace {

using D3DocumentEditorStateTest = EditorFixture;

TEST_F(D3DocumentEditorStateTest, SetChangedMarksTheDocumentAndItsBox)
{
    struct Case
    {
        const char* name;
        bool changed;
        bool dirtyGabarit;
        Dirty before;
        bool autoChanged;
        Dirty after;
    };
    const Case cases[] = {
        {"changed, box clean", true, false, Dirty::none, true, Dirty::none},
        {"changed, box to compute", true, true, Dirty::none, true, Dirty::all},
        {"changed, box partly dirty", true, false, Dirty{2}, true, Dirty::all},
        {"unchanged, box to compute", false, true, Dirty::none, false, Dirty::none},
        {"unchanged, box partly dirty", false, false, Dirty{2}, false, Dirty{2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
        SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));
        editor->SetDirtyGabarit(c.before, false);
        document->SetChanged(!c.changed);

        editor->SetChanged(c.changed, c.dirtyGabarit);

        EXPECT_EQ(document->IsChanged(), c.changed);
        EXPECT_EQ(editor->IsAutoChanged(), c.autoChanged);
        EXPECT_EQ(document->GetDirtyGabarit(), c.after);
    }
}

TEST_F(D3DocumentEditorStateTest, ALowerDirtyLevelKeepsAHigherOne)
{
    m_editor->SetDirtyGabarit(Dirty::all, false);
    m_editor->SetDirtyGabarit(Dirty{2}, false);
    EXPECT_EQ(m_document->GetDirtyGabarit(), Dirty::all);
}

TEST_F(D3DocumentEditorStateTest, IsEditComponent)
{
    D3Document* other = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<D3DocumentEditor> otherEditor(new D3DocumentEditor(*other));

    EXPECT_FALSE(m_editor->IsEditComponent(nullptr));
    EXPECT_TRUE(m_editor->IsEditComponent(&Top()));
    EXPECT_FALSE(m_editor->IsEditComponent(otherEditor->GetTopComponent(false)));
}

// An editor that is active while its document is, as an editor with a window would be.
class WindowedEditor final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;
    bool IsActive(bool) const override { return GetD3EditDocument()->IsActive(); }
};

TEST_F(D3DocumentEditorStateTest, TheWindowlessEditorActivatesOnlyItsDocument)
{
    m_editor->WillActivate(nullptr);
    EXPECT_TRUE(m_document->IsActive());
    EXPECT_EQ(GetActiveDocEditor(), nullptr) << "always active: no change to tell";

    m_editor->WillDeactivate(nullptr);
    EXPECT_FALSE(m_document->IsActive());

    m_editor->OnActivateDeactivate(true);
    EXPECT_EQ(GetActiveD2D3Editor(), static_cast<D2D3DocumentEditor*>(m_editor.get()));
    m_editor->OnActivateDeactivate(false);
    EXPECT_EQ(GetActiveDocEditor(), nullptr);
}

// An editor whose edit document has gone, as an editor editing a component in place whose
// document was closed under it.
class EditorWithoutEditDocument final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;
    D3Document* GetD3EditDocument() const override { return nullptr; }
};

TEST_F(D3DocumentEditorStateTest, TheEditDocumentIsTheOneSharedWith2DEditors)
{
    EXPECT_EQ(m_editor->GetEditD2D3Document(), m_document);
    SPtr<EditorWithoutEditDocument> editor(
        new EditorWithoutEditDocument(*D3Document::Create(SysDocumentType::dt_3DPart).release()));
    EXPECT_EQ(editor->GetEditD2D3Document(), nullptr);
}

TEST_F(D3DocumentEditorStateTest, ActivationWithoutAnEditDocumentIsReported)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<EditorWithoutEditDocument> editor(new EditorWithoutEditDocument(*document));
    testkit::AssertReports reports;
    editor->WillActivate(nullptr);
    editor->WillDeactivate(nullptr);
    EXPECT_EQ(reports.Count("(m_document != __null)"), 2u) << reports.Describe();
    EXPECT_FALSE(document->IsActive()) << "the editor's own document is not the edited one";

    reports.Clear();
    m_editor->WillActivate(nullptr);
    m_editor->WillDeactivate(nullptr);
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
}

TEST_F(D3DocumentEditorStateTest, AnEditorThatBecomesActiveBecomesTheApplicationsEditor)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<WindowedEditor> editor(new WindowedEditor(*document));

    editor->WillActivate(nullptr);
    EXPECT_EQ(GetActiveD2D3Editor(), static_cast<D2D3DocumentEditor*>(editor.get()));

    editor->WillDeactivate(nullptr);
    EXPECT_EQ(GetActiveDocEditor(), nullptr);

    editor->OnActivateDeactivate(true);
    editor.reset();
    EXPECT_EQ(GetActiveDocEditor(), nullptr) << "a destroyed editor is active no more";
}

class SplineFormEditor final : public IfD3SplineFormEditor, public RcBaseSafe
{
public:
    std::vector<std::string> calls;
    bool finishes = true;

    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == 0 || id == InterfaceId ? const_cast<SplineFormEditor*>(this) : nullptr;
    }
    void ApplyToModel() override { calls.push_back("apply"); }
    bool FinishEdit() override
    {
        calls.push_back("finish");
        return finishes;
    }
    void CancelEdit() override { calls.push_back("cancel"); }
};

TEST_F(D3DocumentEditorStateTest, ABindingRunsFromItsBeginToItsEnd)
{
    struct Case
    {
        const char* name;
        bool apply;
        bool finishes;
        bool result;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"applied", true, true, true, {"apply", "finish"}},
        {"applied, not made", true, false, false, {"apply", "finish"}},
        {"cancelled", false, true, false, {"apply", "cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPtr<SplineFormEditor> spline(new SplineFormEditor);
        spline->finishes = c.finishes;
        SplineFormEditor second;
        second.AddRef();

        m_editor->BeginBinding(nullptr, *spline);
        m_editor->BeginBinding(nullptr, second);
        EXPECT_TRUE(m_editor->IsRunBinding());
        EXPECT_EQ(m_editor->GetD3BindingEditor(), spline.get()) << "a second binding is ignored";
        EXPECT_EQ(spline->UseCount(), 2);

        EXPECT_EQ(m_editor->EndBinding(c.apply), c.result);
        EXPECT_FALSE(m_editor->IsRunBinding());
        EXPECT_EQ(spline->UseCount(), 1);
        EXPECT_EQ(spline->calls, c.calls);
        EXPECT_TRUE(second.calls.empty());
    }
    EXPECT_FALSE(m_editor->EndBinding(true)) << "no binding runs";
}

TEST_F(D3DocumentEditorStateTest, TheEditorLetsItsBindingGoWhenItEnds)
{
    SPtr<SplineFormEditor> spline(new SplineFormEditor);
    m_editor->BeginBinding(nullptr, *spline);
    m_editor.reset();
    EXPECT_EQ(spline->UseCount(), 1);
}

TEST_F(D3DocumentEditorStateTest, EveryEditorHandsOutTheOneIdleUndoProcessor)
{
    D3Document* other = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<D3DocumentEditor> otherEditor(new D3DocumentEditor(*other));

    MdUndoProcessor* processor = m_editor->GetUndoProc();
    EXPECT_EQ(otherEditor->GetUndoProc(), processor);
    EXPECT_FALSE(processor->IsUndoInProgress());
    EXPECT_FALSE(processor->IsRedoInProgress());
}

// Notes the events it receives, and whether it was stopped by then.
class CommandProcess final : public PrProcess
{
public:
    using PrProcess::PrProcess;
    std::vector<std::pair<unsigned, bool>> received;

    bool ReceiveEvent(unsigned eventId, LcLocData* data) override
    {
        EXPECT_EQ(data, nullptr);
        received.emplace_back(eventId, IsStopped());
        return true;
    }
};

TEST_F(D3DocumentEditorStateTest, StoppingTheCurrentProcessTellsItAfterTheStop)
{
    PrManager engine;
    auto owned = std::make_unique<CommandProcess>(&engine, 10555);
    CommandProcess& process = *owned;
    ASSERT_TRUE(engine.Run(std::move(owned)));

    EXPECT_TRUE(m_editor->StopCurrentProcess(process));
    EXPECT_EQ(process.received, (std::vector<std::pair<unsigned, bool>>{{62345, true}}));
    EXPECT_EQ(engine.GetActiveProcess(), nullptr);

    EXPECT_FALSE(m_editor->StopCurrentProcess(process)) << "stopped already";
    CommandProcess loose(nullptr, 10556);
    EXPECT_FALSE(m_editor->StopCurrentProcess(loose)) << "no engine runs it";
    EXPECT_TRUE(loose.received.empty());
    EXPECT_EQ(process.received.size(), 1u);
}

class ReloadTest : public EditorFixture
{
protected:
    // Reloads a document as the document file reader would: the change is notified on the model
    // of the document reloaded, which the reader holds meanwhile. Notes which editor was the
    // application's during the change.
    bool Reload(D3Document& reloaded, D3Document* replacement)
    {
        D3DocRegistrar::Get().Hold(reloaded);
        model::D3NotifyReloadDocument change;
        change.document = &reloaded;
        change.newDocument = replacement;
        const bool done = model::NotifyBatch(reloaded.GetModel()).Add(change).Run([&] {
            activeDuringChange = GetActiveDocEditor();
        });
        D3DocRegistrar::Get().Release(reloaded, true);
        return done;
    }

    VexlorDocEditor* activeDuringChange = nullptr;
};

TEST_F(ReloadTest, TheEditorMovesToTheReloadedDocument)
{
    D3Document* replacement = D3Document::Create(SysDocumentType::dt_3DPart).release();

    ASSERT_TRUE(Reload(*m_document, replacement));

    EXPECT_EQ(m_editor->GetD3Document(), replacement);
    EXPECT_EQ(m_editor->GetTopComponent(false), replacement->GetTopComponent(false));
}

TEST_F(ReloadTest, ReloadingAnotherDocumentLeavesTheEditorWhereItIs)
{
    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    D3DocRegistrar::Get().Hold(*other);
    std::unique_ptr<D3Document> replacement = D3Document::Create(SysDocumentType::dt_3DPart);
    m_editor->OnActivateDeactivate(true);

    ASSERT_TRUE(Reload(*other, replacement.get()));

    EXPECT_EQ(m_editor->GetD3Document(), m_document);
    EXPECT_EQ(activeDuringChange, static_cast<VexlorDocEditor*>(m_editor.get()))
        << "the reload does not concern it";
    m_editor->OnActivateDeactivate(false);
    D3DocRegistrar::Get().Release(*other, false);
}

TEST_F(ReloadTest, TheActiveEditorIsLeftDuringTheReloadAndActivatedAfterIt)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<WindowedEditor> editor(new WindowedEditor(*document));
    D3Document* replacement = D3Document::Create(SysDocumentType::dt_3DPart).release();
    editor->WillActivate(nullptr);
    ASSERT_EQ(GetActiveDocEditor(), static_cast<VexlorDocEditor*>(editor.get()));

    ASSERT_TRUE(Reload(*document, replacement));

    EXPECT_EQ(activeDuringChange, nullptr);
    EXPECT_EQ(GetActiveDocEditor(), static_cast<VexlorDocEditor*>(editor.get()));
    EXPECT_TRUE(replacement->IsActive());
    editor->OnActivateDeactivate(false);
}

} // namespace
