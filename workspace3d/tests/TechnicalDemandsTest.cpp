// The technical demands of the editor's document.
#include "EditorFixture.h"
#include "SettingsFixture.h"

#include "history3d/IManager.h"
#include "modelctl3d/TechnicalDemands.h"
#include "prefstore/DocComponentOpt3D.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/TechnicalDemands.h"
#include "workspace3d/SetupOpt/CfgIfc.h"

#include <optional>

namespace {

using TechnicalDemandsTest = EditorFixture;

const TeBaseText someText({L"1. Unspecified radii 2 mm."});

TEST_F(TechnicalDemandsTest, DemandsAreMadeOnlyWhenAskedFor)
{
    EXPECT_EQ(m_editor->GetBaseTDem(false), nullptr);
    EXPECT_EQ(GetOrCreateBaseTDem(nullptr, true), nullptr);

    BaseTechnicalDemand* made = m_editor->GetBaseTDem(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(m_document->GetTechnicalDemand(), made);
    EXPECT_TRUE(made->GetText().IsEmpty());
    EXPECT_TRUE(m_editor->IsChanged()) << "made through a model change";
    EXPECT_EQ(m_editor->GetBaseTDem(true), made) << "made once";
}

// Vetoes the making of demands, or lets it happen and takes the new demands away again before
// the change ends.
class DemandsTakenBack final : public model::D3ModelSubscriber
{
public:
    DemandsTakenBack(D3Document& document, bool veto) : m_document(document), m_veto(veto) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return models.count(&m_document.GetModel()) != 0;
    }
    bool CanChange(const model::D3NotifyChangeTDem&) override { return !m_veto; }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyChangeTDem&) override
    {
        return CreateActionOnDestoy([this] { m_document.SetTechnicalDemand(nullptr); });
    }
    using model::D3ModelSubscriber::BeginChanged;
    using model::D3ModelSubscriber::CanChange;

private:
    D3Document& m_document;
    bool m_veto;
};

TEST_F(TechnicalDemandsTest, DemandsMadeWithoutATextAreReported)
{
    for (const bool veto : {true, false}) {
        SCOPED_TRACE(veto ? "refused" : "made and taken back");
        testkit::AssertReports reports;
        DemandsTakenBack subscriber(*m_document, veto);
        EXPECT_EQ(m_editor->GetBaseTDem(true), nullptr);
        EXPECT_EQ(reports.Count("(m_text)"), veto ? 0u : 1u) << reports.Describe();
    }
}

// Notes, for each change of the demands, whether an undo transaction of the editor was open.
class TransactionWatcher final : public model::D3ModelSubscriber
{
public:
    explicit TransactionWatcher(D3DocumentEditor& editor) : m_editor(editor) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return models.count(&m_editor.GetD3Document()->GetModel()) != 0;
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyChangeTDem&) override
    {
        transactionOpen = m_editor.GetUndoRedoMng()->IsTransactionOpen();
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;

    std::optional<bool> transactionOpen;

private:
    D3DocumentEditor& m_editor;
};

TEST_F(TechnicalDemandsTest, UpdatingTheTextIsOneChangeThatMayBeUndoable)
{
    for (const bool undoable : {true, false}) {
        SCOPED_TRACE(undoable ? "undoable" : "not undoable");
        D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
        SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));
        TransactionWatcher watcher(*editor);

        EXPECT_TRUE(editor->UpdateBaseTDem(someText, undoable));

        ASSERT_NE(document->GetTechnicalDemand(), nullptr) << "made first";
        EXPECT_EQ(document->GetTechnicalDemand()->GetText(), someText);
        EXPECT_EQ(watcher.transactionOpen, undoable) << "as the text is set";
        EXPECT_FALSE(editor->GetUndoRedoMng()->IsTransactionOpen());
    }
}

TEST_F(TechnicalDemandsTest, TheKeeperDeletesDemandsLeftEmpty)
{
    struct Case
    {
        const char* name;
        bool withText;
        bool kept;
    };
    const Case cases[] = {{"left empty", false, false}, {"given a text", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<D3DeleteEmptyTDemKeeper> keeper = m_editor->LockEmptyTDem();
        ASSERT_TRUE(keeper);
        ASSERT_TRUE(m_editor->GetBaseTDem(true));
        if (c.withText)
            ASSERT_TRUE(m_editor->UpdateBaseTDem(someText, false));

        keeper.reset();

        EXPECT_EQ(m_document->GetTechnicalDemand() != nullptr, c.kept);
        controller::RunLocked(controller::tdem::Delete(*m_document));
    }
}

TEST_F(TechnicalDemandsTest, DemandsThatWereThereBeforeAreNotKept)
{
    ASSERT_TRUE(m_editor->GetBaseTDem(true));
    EXPECT_FALSE(m_editor->LockEmptyTDem());
    EXPECT_NE(m_document->GetTechnicalDemand(), nullptr);
}

TEST_F(TechnicalDemandsTest, AKeeperOfADocumentThatWentDoesNothing)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));
    std::unique_ptr<D3DeleteEmptyTDemKeeper> keeper = editor->LockEmptyTDem();
    ASSERT_TRUE(editor->GetBaseTDem(true));
    editor.reset(); // the document goes with its editor
    keeper.reset();
}

// The numbering setting is changed in options that every test shares: they are put back.
using TechnicalDemandsNumberingTest = SettingsFixture;

// The numbering setting is read from the options of the active 3D window's document only: the
// project options of the type, from which new documents take theirs, do not number.
TEST_F(TechnicalDemandsNumberingTest, NoNumberingWithoutTheActiveWindowsOptions)
{
    EXPECT_FALSE(IsTDemStartNumerate(nullptr));
    for (const SysDocumentType type : {SysDocumentType::dt_3DPart, SysDocumentType::dt_3DAssembly,
                                       SysDocumentType::dt_3DAssemblyTech}) {
        SCOPED_TRACE(static_cast<int>(type));
        GetD3Tuning(true, type)->SetTDemStartNumerate(true);
        D3Document* document = D3Document::Create(type).release();
        SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));

        EXPECT_FALSE(editor->IsBaseTDemStartNumerate());
        BaseTechnicalDemand* made = editor->GetBaseTDem(true);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->GetText().IsEmpty()) << "the keeper may still delete them";
    }
}

} // namespace
