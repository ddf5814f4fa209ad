// Recording steps on one level: the ring of 100, transactions, the recording lock, the queries.
#include "JournalCommand.h"

#include "testkit/AssertReports.h"

#include <algorithm>

namespace undoredo::tests {
namespace {

using ManagerHistory = UndoManagerTest;

bool Contains(const Journal& journal, const std::string& entry)
{
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

TEST_F(ManagerHistory, TheHundredAndFirstStepDropsTheOldest)
{
    RecordSteps(100);
    EXPECT_FALSE(Contains(journal, "destroy s1"));
    Record({"s101"});
    EXPECT_TRUE(Contains(journal, "destroy s1"));

    const Journal undone = UndoAll();
    ASSERT_EQ(undone.size(), 100u);
    EXPECT_EQ(undone.front(), "s101");
    EXPECT_EQ(undone.back(), "s2");
}

TEST_F(ManagerHistory, CommandsOfOneTransactionMakeOneStepAndNestedTransactionsJoinIt)
{
    {
        const auto outer = manager->BeginTransaction();
        manager->AddCommand(Make("a"), false);
        {
            const auto inner = manager->BeginTransaction();
            manager->AddCommand(Make("b"), false);
        }
        EXPECT_FALSE(manager->CanUndoRedo(true)); // the inner end closed nothing
    }
    EXPECT_EQ(Run(true), (Journal{"undo b", "undo a"}));
}

TEST_F(ManagerHistory, CommandAddedOutsideATransactionIsAStepOfItsOwnAndSnapshotsWhenAsked)
{
    EXPECT_TRUE(manager->AddCommand(Make("a"), true));
    EXPECT_EQ(journal, (Journal{"snapshot a"}));
    EXPECT_TRUE(manager->AddCommand(Make("b"), false));

    EXPECT_EQ(Run(true), (Journal{"undo b"}));
    EXPECT_EQ(Run(true), (Journal{"undo a"}));
}

TEST_F(ManagerHistory, EmptyTransactionKeepsTheRedoStack)
{
    Record({"a"});
    manager->Undo();
    manager->BeginTransaction().reset();
    EXPECT_TRUE(manager->CanUndoRedo(false));
}

TEST_F(ManagerHistory, NewStepClearsTheRedoStackOfItsOwnLevelOnly)
{
    Record({"a"});
    manager->Undo();

    manager->NestLevel(true);
    Record({"b"});
    manager->Undo();
    ASSERT_TRUE(manager->CanUndoRedo(false));
    Record({"c"});
    EXPECT_FALSE(manager->CanUndoRedo(false));
    EXPECT_TRUE(Contains(journal, "destroy b"));

    manager->ClearLevel();
    manager->NestLevel(false);
    EXPECT_EQ(Run(false), (Journal{"redo a"}));
}

TEST_F(ManagerHistory, RecordingLockMakesTransactionsInertAndLeavesCommandsWithTheCaller)
{
    manager->EnableRecording(false);
    manager->EnableRecording(false);
    manager->EnableRecording(true);
    EXPECT_FALSE(manager->IsRecordingEnabled());
    EXPECT_FALSE(MakeCommandLocation(*manager, top));
    {
        const auto transaction = manager->BeginTransaction();
        EXPECT_NE(transaction, nullptr);
        std::unique_ptr<Command> command =
            std::make_unique<JournalCommand>(CommandLocation{}, "kept", journal);
        EXPECT_TRUE(manager->AddCommand(std::move(command), true));
        EXPECT_NE(command, nullptr);
        EXPECT_FALSE(manager->IsTransactionOpen());
    }
    manager->EnableRecording(true);
    manager->EnableRecording(true); // the lock does not go below zero
    EXPECT_TRUE(manager->IsRecordingEnabled());
    EXPECT_FALSE(manager->CanUndoRedo(true));
    manager->EnableRecording(false);
    EXPECT_FALSE(manager->IsRecordingEnabled());
}

TEST_F(ManagerHistory, CanUndoRedoNeedsAStepNoLockAndNoOpenStep)
{
    EXPECT_FALSE(manager->CanUndoRedo(true));
    EXPECT_FALSE(manager->CanUndoRedo(false));
    Record({"a"});
    EXPECT_TRUE(manager->CanUndoRedo(true));
    EXPECT_FALSE(manager->CanUndoRedo(false));

    manager->LockUndoRedo(true);
    manager->LockUndoRedo(true);
    manager->LockUndoRedo(false);
    EXPECT_FALSE(manager->CanUndoRedo(true));
    manager->LockUndoRedo(false);
    EXPECT_TRUE(manager->CanUndoRedo(true));

    const auto transaction = manager->BeginTransaction();
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

TEST_F(ManagerHistory, UnbalancedUnlockIsReportedAndLeavesUndoAvailable)
{
    Record({"a"});
    const testkit::AssertReports reports;
    manager->LockUndoRedo(false);
    EXPECT_EQ(reports.Count(), 1u) << reports.Describe();
    EXPECT_TRUE(manager->CanUndoRedo(true));
    manager->LockUndoRedo(true);
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

TEST_F(ManagerHistory, ClosedDocumentRecordsNothingAndUndoPassesEveryStep)
{
    Record({"a"});
    Record({"b"});
    document.reset();

    EXPECT_EQ(manager->GetDocument(), nullptr);
    EXPECT_EQ(manager->BeginTransaction(), nullptr);
    std::unique_ptr<Command> command =
        std::make_unique<JournalCommand>(CommandLocation{}, "late", journal);
    EXPECT_FALSE(manager->AddCommand(std::move(command), false));
    EXPECT_NE(command, nullptr);

    EXPECT_EQ(Run(true), Journal{});
    EXPECT_FALSE(manager->CanUndoRedo(true));
    EXPECT_TRUE(manager->CanUndoRedo(false));
}

TEST_F(ManagerHistory, TransactionOutlivingItsManagerClosesNothing)
{
    std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
    manager->AddCommand(Make("a"), false);
    const auto inner = manager->BeginTransaction();
    manager.reset();
    EXPECT_EQ(journal, Journal{"destroy a"});
    transaction.reset();
    EXPECT_EQ(journal, Journal{"destroy a"});
}

TEST(ManagerWithoutDocument, IsNeverAlive)
{
    const std::unique_ptr<IManager> manager = CreateManager(nullptr);
    EXPECT_EQ(manager->GetDocument(), nullptr);
    EXPECT_EQ(manager->BeginTransaction(), nullptr);
    EXPECT_FALSE(manager->IsNested());
}

TEST_F(ManagerHistory, DiscardOpenTurnForgetsTheStepBeingRecorded)
{
    {
        const auto transaction = manager->BeginTransaction();
        manager->AddCommand(Make("a"), false);
        EXPECT_TRUE(manager->IsTransactionOpen());
        manager->DiscardOpenTurn();
        EXPECT_EQ(journal, Journal{"destroy a"});
        EXPECT_FALSE(manager->IsTransactionOpen());
    }
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

TEST_F(ManagerHistory, DropLastRedoForgetsTheNewestRedoStep)
{
    Record({"a"});
    Record({"b"});
    manager->Undo();
    journal.clear();
    manager->DropLastRedo();
    EXPECT_EQ(journal, Journal{"destroy b"});
    EXPECT_FALSE(manager->CanUndoRedo(false));
    manager->DropLastRedo(); // nothing left: nothing happens
    EXPECT_EQ(Run(true), Journal{"undo a"});
}

TEST_F(ManagerHistory, ClearHistoryKeepsOnlyTheEmptiedBottomLevel)
{
    Record({"a"});
    manager->Undo();
    Record({"b"});
    manager->NestLevel(true);
    Record({"c"});

    manager->ClearHistory();
    EXPECT_FALSE(manager->IsNested());
    EXPECT_FALSE(manager->CanUndoRedo(true));
    EXPECT_FALSE(manager->CanUndoRedo(false));
}

TEST_F(ManagerHistory, IsTransactionOpenAsksTheBottomLevel)
{
    manager->NestLevel(true);
    const auto transaction = manager->BeginTransaction();
    EXPECT_FALSE(manager->IsTransactionOpen());
    EXPECT_TRUE(manager->IsNested());
}

} // namespace
} // namespace undoredo::tests
