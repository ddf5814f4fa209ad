// Nested levels and marks: handing steps down, collapsing and discarding what came since a mark.
#include "JournalCommand.h"

#include "testkit/AssertReports.h"

namespace undoredo::tests {
namespace {

using ManagerLevels = UndoManagerTest;

TEST_F(ManagerLevels, NewLevelStartsEmptyAndHandsItsStepsDownWhenClosed)
{
    Record({"a"});
    manager->NestLevel(true);
    EXPECT_FALSE(manager->CanUndoRedo(true));
    Record({"b"});
    Record({"c"});
    manager->NestLevel(false);

    EXPECT_FALSE(manager->IsNested());
    EXPECT_EQ(UndoAll(), (Journal{"c", "b", "a"}));
}

TEST_F(ManagerLevels, ClosingTheBottomLevelDoesNothing)
{
    Record({"a"});
    manager->NestLevel(false);
    EXPECT_FALSE(manager->IsNested());
    EXPECT_EQ(UndoAll(), Journal{"a"});
}

TEST_F(ManagerLevels, StepsCollapsedSinceTheMarkGoDownAsOneStep)
{
    Record({"a"});
    manager->NestLevel(true);
    manager->SetMark(true);
    Record({"b"});
    Record({"c"});
    EXPECT_NE(manager->CollapseSinceMark(false, {}), nullptr);
    manager->NestLevel(false);

    EXPECT_EQ(Run(true), (Journal{"undo c", "undo b"}));
    EXPECT_EQ(Run(true), Journal{"undo a"});
}

TEST_F(ManagerLevels, CollapseOrdersCommandsChronologicallyOrNewestStepFirst)
{
    struct Case
    {
        bool newestFirst;
        Journal undone;
    };
    for (const Case& c : {Case{false, {"undo c", "undo b1", "undo b0"}},
                          Case{true, {"undo b1", "undo b0", "undo c"}}}) {
        manager->ClearHistory();
        manager->SetMark(true);
        Record({"b0", "b1"});
        Record({"c"});
        {
            const auto collapsed = manager->CollapseSinceMark(c.newestFirst, {});
            manager->AddCommand(Make("later"), false); // joins the collapsed step
        }
        Journal undone = Run(true);
        ASSERT_FALSE(undone.empty());
        EXPECT_EQ(undone.front(), "undo later");
        undone.erase(undone.begin());
        EXPECT_EQ(undone, c.undone) << "newestFirst " << c.newestFirst;
        EXPECT_FALSE(manager->CanUndoRedo(true));
    }
}

TEST_F(ManagerLevels, ClosingALevelUnderAnOpenTransactionMergesItsStepsIntoTheOpenStep)
{
    {
        const auto outer = manager->BeginTransaction();
        manager->AddCommand(Make("a"), false);
        manager->NestLevel(true);
        Record({"b"});
        Record({"c"});
        manager->NestLevel(false);
        EXPECT_FALSE(manager->CanUndoRedo(true));
    }
    EXPECT_EQ(Run(true), (Journal{"undo c", "undo b", "undo a"}));
}

TEST_F(ManagerLevels, ClosingALevelWithAnOpenStepReportsItAndKeepsItsCommands)
{
    manager->NestLevel(true);
    auto transaction = manager->BeginTransaction();
    manager->AddCommand(Make("a"), false);
    const testkit::AssertReports reports;
    manager->NestLevel(false);
    EXPECT_EQ(reports.Count(), 1u) << reports.Describe();
    transaction.reset();

    EXPECT_EQ(UndoAll(), Journal{"a"});
}

TEST_F(ManagerLevels, CollapseWithoutAMarkOrWithoutNewStepsGivesNothing)
{
    Record({"a"});
    EXPECT_EQ(manager->CollapseSinceMark(false, {}), nullptr);

    manager->SetMark(true);
    EXPECT_EQ(manager->CollapseSinceMark(false, {}), nullptr);
    Record({"b"}); // the mark is gone: b stays a step of its own
    EXPECT_EQ(manager->CollapseSinceMark(false, {}), nullptr);
    EXPECT_EQ(Run(true), Journal{"undo b"});

    manager->SetMark(true);
    Record({"c"});
    manager->SetMark(false);
    EXPECT_EQ(manager->CollapseSinceMark(false, {}), nullptr);
    EXPECT_EQ(Run(true), Journal{"undo c"});
}

TEST_F(ManagerLevels, CollapseThatFiltersEverythingOutForgetsTheStepsAndGivesNothing)
{
    Record({"a"});
    manager->SetMark(true);
    Record({"b"});
    Record({"c"});
    std::vector<VexlorDocument*> asked;
    const auto collapsed = manager->CollapseSinceMark(false, [&](VexlorDocument* document) {
        asked.push_back(document);
        return false;
    });
    EXPECT_EQ(collapsed, nullptr);
    EXPECT_EQ(asked, (std::vector<VexlorDocument*>{document.get(), document.get()}));
    EXPECT_EQ(UndoAll(), Journal{"a"});
}

TEST_F(ManagerLevels, CollapseWhileRecordingIsLockedIsRefusedAndKeepsTheSteps)
{
    Record({"a"});
    manager->SetMark(true);
    Record({"b"});
    Record({"c"});
    manager->EnableRecording(false);
    {
        const testkit::AssertReports reports;
        EXPECT_EQ(manager->CollapseSinceMark(false, {}), nullptr);
        EXPECT_EQ(reports.Count(), 1u) << reports.Describe();
    }
    manager->EnableRecording(true);
    EXPECT_EQ(journal, Journal{});

    // Still marked: once recording is back, the same steps fold.
    EXPECT_NE(manager->CollapseSinceMark(false, {}), nullptr);
    EXPECT_EQ(Run(true), (Journal{"undo c", "undo b"}));
    EXPECT_EQ(Run(true), Journal{"undo a"});
}

TEST_F(ManagerLevels, MarkFollowsItsStepsWhenTheFullRingDropsTheOldest)
{
    RecordSteps(100);
    manager->SetMark(true);
    Record({"n1"});
    Record({"n2"});
    EXPECT_NE(manager->CollapseSinceMark(false, {}), nullptr);

    EXPECT_EQ(Run(true), (Journal{"undo n2", "undo n1"}));
    EXPECT_EQ(Run(true), Journal{"undo s100"});
}

TEST_F(ManagerLevels, MarkAtTheBottomOfAWrappedRingTakesEveryStepLeft)
{
    manager->SetMark(true);
    RecordSteps(102);
    EXPECT_NE(manager->CollapseSinceMark(false, {}), nullptr);

    const Journal undone = Run(true);
    ASSERT_EQ(undone.size(), 100u);
    EXPECT_EQ(undone.front(), "undo s102");
    EXPECT_EQ(undone.back(), "undo s3");
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

TEST_F(ManagerLevels, DiscardSinceMarkForgetsWithoutUndoing)
{
    Record({"a"});
    manager->SetMark(true);
    Record({"b"});
    Record({"c"});
    journal.clear();
    manager->DiscardSinceMark();
    EXPECT_EQ(journal, (Journal{"destroy c", "destroy b"}));

    Record({"d"});
    manager->DiscardSinceMark(); // the mark is gone: d stays
    EXPECT_EQ(UndoAll(), (Journal{"d", "a"}));
}

} // namespace
} // namespace undoredo::tests
