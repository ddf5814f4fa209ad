// What the engine does to processes as they start, stop and nest: failed runs, ownership,
// activation, masters and their sub-processes, takes of one owner.
#include "EngineTestProcesses.h"

#include <gtest/gtest.h>

namespace cmdengine_tests {
namespace {

class LifecycleTest : public ::testing::Test
{
protected:
    LoggedProcess& Start(unsigned id, bool refuse = false)
    {
        auto process = std::make_unique<LoggedProcess>(&m_manager, id, m_log);
        process->refuseRun = refuse;
        LoggedProcess& started = *process;
        m_manager.Run(std::move(process));
        return started;
    }

    Log m_log;
    PrManager m_manager;
};

TEST_F(LifecycleTest, AProcessWhoseRunFailsIsStillStoppedAndPopped)
{
    Start(1);
    m_log.clear();
    auto refused = std::make_unique<LoggedProcess>(&m_manager, 2, m_log);
    refused->refuseRun = true;
    EXPECT_FALSE(m_manager.Run(std::move(refused)));

    EXPECT_EQ(m_log, (Log{"deactivate 1", "run 2", "stop 2", "activate 1"}));
    EXPECT_EQ(m_manager.GetCount(), 1u);
    m_manager.DeleteStopped();
    EXPECT_EQ(m_log.back(), "delete 2");
}

TEST_F(LifecycleTest, OwnedProcessesAreDeletedOnceAndOthersNever)
{
    LoggedProcess mine(&m_manager, 5, m_log);
    ASSERT_TRUE(m_manager.Run(&mine, false));
    Start(6);
    m_manager.StopAll();
    m_manager.DeleteStopped();
    m_manager.DeleteStopped();
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "delete 6"), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "delete 5"), 0);
    EXPECT_FALSE(m_manager.Run(&mine, false)) << "a stopped process does not run again";
}

// Stops itself from inside its own message handler: it must live until idle.
class SelfStopping final : public LoggedProcess
{
public:
    using LoggedProcess::LoggedProcess;
    bool OnWndMsg(unsigned message, unsigned long, long, long* result) override
    {
        if (message != 4242)
            return false;
        GetPrManager()->StopProcess(*this);
        *result = static_cast<long>(GetId()); // still alive here
        return true;
    }
};

TEST_F(LifecycleTest, AProcessStoppingItselfInAHandlerLivesUntilIdle)
{
    m_manager.Run(std::make_unique<SelfStopping>(&m_manager, 9, m_log));
    EXPECT_EQ(m_manager.DispatchMessageToProcess(4242, 0, 0), 9);
    EXPECT_EQ(m_manager.GetActiveProcess(), nullptr);
    EXPECT_EQ(m_log.back(), "stop 9");
    m_manager.Idle();
    EXPECT_EQ(m_log.back(), "delete 9");
}

TEST_F(LifecycleTest, APostToAClosedViewIsDroppedAndIdlePumpsTheRest)
{
    m_manager.OpenView(1);
    m_manager.OpenView(2);
    Start(3);
    m_manager.PostMessageToProcess(100, 0, 0, 1);
    m_manager.PostMessageToProcess(101, 0, 0, 2);
    m_manager.CloseView(2);
    m_manager.ClearTrace();

    EXPECT_TRUE(m_manager.Idle());
    const std::vector<PrTraceEntry> expected{{PrTraceEntry::message, 3, 100},
                                             {PrTraceEntry::dropped, 0, 101}};
    EXPECT_EQ(m_manager.GetTrace(), expected);
    EXPECT_EQ(m_manager.GetCurrentView(), 1u);
}

TEST_F(LifecycleTest, TheCursorBelongsToTheCurrentView)
{
    m_manager.OpenView(1);
    m_manager.OpenView(2);
    LoggedProcess& process = Start(3);
    process.SetCursor(15);
    EXPECT_TRUE(m_manager.SetCurrentView(2));
    process.SetCursor(7);
    EXPECT_EQ(m_manager.GetViewCursor(1), 15);
    EXPECT_EQ(m_manager.GetViewCursor(2), 7);
    EXPECT_EQ(m_manager.GetViewCursor(3), -1);
    EXPECT_FALSE(m_manager.SetCurrentView(3));
}

TEST_F(LifecycleTest, ClosingTheManagerStopsWhatRunsTopmostFirst)
{
    auto manager = std::make_unique<PrManager>();
    manager->Run(std::make_unique<LoggedProcess>(manager.get(), 1, m_log));
    manager->Run(std::make_unique<LoggedProcess>(manager.get(), 2, m_log));
    m_log.clear();
    manager.reset();
    EXPECT_EQ(m_log, (Log{"stop 2", "stop 1", "delete 2", "delete 1"}));
}

TEST_F(LifecycleTest, GroupsMatchTheirMembers)
{
    m_manager.AddProcessGroup({10, 11});
    EXPECT_TRUE(m_manager.IsProcessGroupMatch(10, 11));
    EXPECT_TRUE(m_manager.IsProcessGroupMatch(12, 12));
    EXPECT_FALSE(m_manager.IsProcessGroupMatch(10, 12));
}

// A take of an owner started while another take of the same owner runs stops the running one
// first; the running one is never deleted under the engine.
TEST_F(LifecycleTest, ASecondTakeOfAnOwnerStopsTheFirstOne)
{
    LoggedProcess& owner = Start(1);
    auto first = std::make_unique<LoggedProcess>(&owner, 20, m_log);
    first->take = true;
    LoggedProcess* firstTake = first.get();
    m_manager.Run(std::move(first));
    auto second = std::make_unique<LoggedProcess>(&owner, 21, m_log);
    second->take = true;
    m_log.clear();
    m_manager.Run(std::move(second));

    EXPECT_EQ(m_log, (Log{"stop 20", "child 20 1", "activate 1", "deactivate 1", "run 21",
                          "activate 21"}));
    EXPECT_TRUE(firstTake->IsStopped());
    EXPECT_EQ(m_manager.GetCount(), 2u);
    m_manager.Idle();
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "delete 20"), 1);
}

// A main process with two sub-process states and a stop state, over master parameters.
class TwoCommandMain final : public PrMainProcess
{
public:
    TwoCommandMain(PrManager* manager, Log& log) : PrMainProcess(manager, 500, &Table()), m_log(log)
    {
        CreateMasterProcessParams(2);
    }

    static PPrState& Table()
    {
        static PPrState table = [] {
            PPrState states(3, 1);
            const auto make = static_cast<PPrState::EntryOperation>(&TwoCommandMain::Make);
            states.Add({pst_Stop, nullptr, nullptr, {0, 0}, {}, TResId(), {}});
            states.Add({pst_SubProcess, make, nullptr, {2, 0}, {}, TResId(), {}});
            states.Add({pst_SubProcess, make, nullptr, {0, 2}, {}, TResId(), {}});
            states.End();
            return states;
        }();
        return table;
    }
    int Event(PrEvent& event) override
    {
        if (event.kind == prEventCommand && (event.id == 601 || event.id == 602))
            return static_cast<int>(event.id - 600);
        return PrMainProcess::Event(event);
    }
    unsigned EventForChildStop(unsigned) override { return 0; }

    int made = 0;

private:
    bool Make(int& state)
    {
        const int index = state - 1;
        PrMasterProcessParam* param = GetMasterParam(index);
        if (!param->GetProcess()) {
            ++made;
            param->SetParamAsPrProcess(new LoggedProcess(this, 601 + index, m_log), true);
        }
        SetAbortStopPrevProcess(index);
        return true;
    }

    Log& m_log;
};

TEST_F(LifecycleTest, AMainProcessRunsOneSubProcessAtATimeAndHearsOfItsStop)
{
    auto owned = std::make_unique<TwoCommandMain>(&m_manager, m_log);
    TwoCommandMain& main = *owned;
    ASSERT_TRUE(m_manager.Run(std::move(owned)));
    m_log.clear();

    EXPECT_TRUE(m_manager.Command(601));
    EXPECT_EQ(main.GetCurrentProcess(nullptr), m_manager.GetActiveProcess());
    EXPECT_TRUE(m_manager.Command(602));
    EXPECT_EQ(m_log, (Log{"run 601", "activate 601", "stop 601", "run 602", "activate 602"}));
    EXPECT_EQ(m_manager.GetCount(), 2u);

    m_log.clear();
    m_manager.Abort();
    EXPECT_EQ(main.GetCurrentState(), 0) << "the child's stop led to the stop state";
    EXPECT_EQ(main.GetCurrentProcess(nullptr), nullptr);
    EXPECT_TRUE(main.GetFlags().IsActive());
    m_manager.Idle();
    EXPECT_EQ(m_log, (Log{"stop 602", "delete 601", "delete 602"}));
    EXPECT_EQ(main.made, 2);
}

TEST_F(LifecycleTest, AnUnrunSubProcessIsDeletedWithItsMaster)
{
    {
        TwoCommandMain main(&m_manager, m_log);
        main.GetMasterParam(0)->SetParamAsPrProcess(new LoggedProcess(&main, 601, m_log), true);
    }
    EXPECT_EQ(m_log, (Log{"delete 601"}));
}

} // namespace
} // namespace cmdengine_tests
