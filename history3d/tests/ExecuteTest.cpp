// Running a step: order, the model processes, passing over steps that apply to nothing, the
// recording lock and the flags while a step runs, and the timing points.
#include "JournalCommand.h"

#include "history3d/Impl/TimingPoints.h"
#include "history3d/Impl/TurnCommand.h"
#include "history3d/Impl/Utils.h"

#include "partmodel3d/ModelChange.h"
#include "testkit/AssertReports.h"
#include "testkit/PoiRecords.h"

namespace undoredo::tests {
namespace {

using ExecuteStep = UndoManagerTest;

TEST_F(ExecuteStep, UndoRunsTheStepBackwardsAndRedoForwards)
{
    Record({"a", "b", "c"});
    journal.clear();
    manager->Undo();
    EXPECT_EQ(journal, (Journal{"undo c", "after undo c", "undo b", "after undo b", "undo a",
                                "after undo a"}));
    journal.clear();
    manager->Redo();
    EXPECT_EQ(journal, (Journal{"redo a", "after redo a", "redo b", "after redo b", "redo c",
                                "after redo c"}));
}

TEST_F(ExecuteStep, CommandsRunInModelProcessesWithRecordingLockedAndTheFlagSet)
{
    Record({"a"});
    struct Seen
    {
        bool inChange, undoing, redoing, recording, added, transactionOpened;
    };
    std::vector<Seen> seen;
    auto inner = Make("inner");
    JournalCommand& innerCommand = *inner;
    manager->AddCommand(std::move(inner), false);
    innerCommand.onRun = [&] {
        std::unique_ptr<Command> late =
            std::make_unique<JournalCommand>(CommandLocation{}, "late", journal);
        const bool added = manager->AddCommand(std::move(late), false) && late == nullptr;
        const auto transaction = manager->BeginTransaction();
        seen.push_back({model::ChangeScope::IsOpen(), manager->IsUndoInProgress(),
                        manager->IsRedoInProgress(), manager->IsRecordingEnabled(), added,
                        manager->IsTransactionOpen()});
    };

    manager->Undo();
    manager->Redo();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].inChange && seen[0].undoing && !seen[0].redoing);
    EXPECT_TRUE(seen[1].inChange && !seen[1].undoing && seen[1].redoing);
    for (const Seen& s : seen)
        EXPECT_FALSE(s.recording || s.added || s.transactionOpened);

    EXPECT_FALSE(manager->IsUndoInProgress() || manager->IsRedoInProgress());
    EXPECT_TRUE(manager->IsRecordingEnabled());
    EXPECT_EQ(UndoAll(), (Journal{"inner", "a"}));
}

TEST_F(ExecuteStep, UndoPassesOverAStepWhoseComponentIsGoneAndUndoesTheNextOne)
{
    Record({"a"});
    const std::optional<MbPath> variant = document->AddEmbodiment({}, L"variant");
    ASSERT_TRUE(variant);
    IfComponent* variantTop = document->GetTopComponent(false, *variant);
    ASSERT_NE(variantTop, nullptr);
    const std::optional<CommandLocation> location = MakeCommandLocation(*manager, *variantTop);
    ASSERT_TRUE(location);
    manager->AddCommand(std::make_unique<JournalCommand>(*location, "gone", journal), false);
    ASSERT_TRUE(document->GetEmbodiments().Remove(*variant));

    EXPECT_EQ(Run(true), Journal{"undo a"});
    EXPECT_FALSE(manager->CanUndoRedo(true));
    EXPECT_EQ(Run(false), Journal{"redo a"});
    EXPECT_TRUE(manager->CanUndoRedo(false));
    EXPECT_EQ(Run(false), Journal{});
    EXPECT_FALSE(manager->CanUndoRedo(false));
}

TEST_F(ExecuteStep, DisabledCommandsAreSkipped)
{
    Record({"a"});
    auto disabled = Make("b");
    disabled->SetEnabled(false);
    manager->AddCommand(std::move(disabled), false);

    EXPECT_EQ(Run(true), Journal{"undo a"});
}

TEST_F(ExecuteStep, UndoAndRedoAreRefusedWhileAStepIsOpenButNotUnderTheUndoRedoLock)
{
    Record({"a"});
    {
        const auto transaction = manager->BeginTransaction();
        const testkit::AssertReports reports;
        EXPECT_EQ(Run(true), Journal{});
        EXPECT_EQ(Run(false), Journal{});
        EXPECT_EQ(reports.Count(), 2u) << reports.Describe();
    }
    manager->LockUndoRedo(true);
    EXPECT_EQ(Run(true), Journal{"undo a"});
}

TEST_F(ExecuteStep, AnUnknownExecuteTypeIsReportedAndRunsNothing)
{
    impl::TurnCommand step;
    step.Add(Make("a"));
    const testkit::AssertReports reports;
    journal.clear();
    EXPECT_EQ(impl::ExecuteUndoCommand(document.get(), &step, impl::ExecuteType{2}),
              impl::StepRun::nothing);
    EXPECT_EQ(reports.Count("(false)"), 1u) << reports.Describe();
    EXPECT_EQ(journal, Journal{});
}

TEST_F(ExecuteStep, UndoAndRedoAreTracedAsTimingPoints)
{
    const testkit::PoiRecords records;
    Record({"a"});
    manager->Undo();
    manager->Redo();

    using vx3d::tests::timelogger::PoiRecord;
    const std::vector<PoiRecord> points = records.Of("TransactionModel_POI");
    ASSERT_EQ(points.size(), 4u);
    const std::wstring texts[] = {L"Undo", L"Undo", L"Redo", L"Redo"};
    const PoiRecord::Edge edges[] = {PoiRecord::Edge::Start, PoiRecord::Edge::End,
                                     PoiRecord::Edge::Start, PoiRecord::Edge::End};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(std::get<std::wstring>(points[i].parameter), texts[i]);
        EXPECT_EQ(points[i].edge, edges[i]);
    }
    // The library was loaded before any test manager existed, so it registered nothing.
    EXPECT_FALSE(records.IsDefined("TransactionModel_POI"));
}

} // namespace
} // namespace undoredo::tests
