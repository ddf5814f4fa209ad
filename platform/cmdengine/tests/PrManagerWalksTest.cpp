#include "EngineTestProcesses.h"
#include "cmdengine/PrManager.h"
#include "uishell/ItChildClient.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cmdengine_tests;

namespace {

class WalkingProcess final : public LoggedProcess
{
public:
    using LoggedProcess::LoggedProcess;
    void ModelChanged() override { Note("model"); }
    bool OnWndMsg(unsigned message, unsigned long, long, long*) override
    {
        Note("message " + std::to_string(message));
        return handles;
    }
    bool handles = false;
};

class PrManagerWalksTest : public ::testing::Test
{
protected:
    WalkingProcess& Start(unsigned id)
    {
        auto process = std::make_unique<WalkingProcess>(&m_manager, id, m_log);
        WalkingProcess& started = *process;
        EXPECT_TRUE(m_manager.Run(std::move(process)));
        return started;
    }

    Log m_log;
    PrManager m_manager;
};

TEST_F(PrManagerWalksTest, StopAllImpStopsAboveTheMainProcessSparingListedIds)
{
    struct Case
    {
        std::vector<unsigned> stack;
        std::vector<unsigned> left;
    };
    const Case cases[] = {
        {{11801, 3219, 5, 62352}, {11801, 3219}},
        {{3219, 11801, 5}, {3219, 11801}},    // what runs below the main process stays
        {{5, 6}, {}},                         // no main process: everything goes
        {{5, 3219}, {}},                      // a spared one above a stopped one goes with it
    };
    for (const Case& c : cases) {
        Log log;
        PrManager manager;
        for (unsigned id : c.stack)
            manager.Run(std::make_unique<LoggedProcess>(&manager, id, log));
        manager.StopAllProcessImp(11801, {3219, 62352});
        std::vector<unsigned> left;
        for (unsigned i = 0; i < manager.GetCount(); ++i)
            left.push_back(manager[i]->GetId());
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(PrManagerWalksTest, FirstThatSearchesFromTheBottom)
{
    Start(1);
    Start(20);
    Start(30);
    int seen = 0;
    PrProcess* found = m_manager.FirstThat(
        [](PrProcess* p, void* data) {
            ++*static_cast<int*>(data);
            return p->GetId() >= 20;
        },
        &seen);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetId(), 20u);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(m_manager.FirstThat([](PrProcess*, void*) { return false; }), nullptr);
}

TEST_F(PrManagerWalksTest, ModelChangeAndBroadcastReachEveryProcessAndTheDefault)
{
    WalkingProcess idle(&m_manager, 62300, m_log);
    idle.handles = true;
    m_manager.SetDefaultProcess(&idle);
    Start(1).handles = true;
    Start(2);
    m_log.clear();
    m_manager.ModelChanged();
    EXPECT_EQ(m_log, (Log{"model 1", "model 2", "model 62300"}));
    m_log.clear();
    EXPECT_EQ(m_manager.BroadcastDispatchMessageToProcess(1611, 52, 0), 2);
    EXPECT_EQ(m_log, (Log{"message 1611 2", "message 1611 1", "message 1611 62300"}));
    EXPECT_FALSE(m_manager.IsRunning(idle));
}

TEST_F(PrManagerWalksTest, ViewsCarryTheirWindowsAndTheActiveIndex)
{
    ItChildClient first(10, 10), second(10, 10);
    EXPECT_EQ(m_manager.GetActiveViewIndex(), -1);
    m_manager.OpenView(7, &first);
    m_manager.OpenView(8, &second);
    m_manager.OpenView(9);
    EXPECT_EQ(m_manager.GetActiveViewIndex(), 0);
    EXPECT_TRUE(m_manager.SetCurrentView(8));
    EXPECT_EQ(m_manager.GetActiveViewIndex(), 1);
    EXPECT_EQ(m_manager.GetView(1), &second);
    EXPECT_EQ(m_manager.GetView(2), nullptr); // a view without a window
    EXPECT_EQ(m_manager.GetView(3), nullptr);
    EXPECT_EQ(m_manager.GetView(-1), nullptr);
    m_manager.CloseView(8);
    EXPECT_EQ(m_manager.GetActiveViewIndex(), 0);
}

} // namespace

// A manager whose default process id is 0: a running process with id 0 is the upper default
// process; the one set as default when none runs.
TEST(PrManagerDefaults, TheUpperDefaultIsTheTopmostRunningOneElseTheDefault)
{
    Log log;
    PrManager manager;
    EXPECT_EQ(manager.GetUpperDefaultProcess(), nullptr);
    WalkingProcess idle(&manager, 0, log);
    manager.SetDefaultProcess(&idle);
    EXPECT_EQ(manager.GetUpperDefaultProcess(), &idle);

    WalkingProcess lower(&manager, 0, log), command(&manager, 5, log), upper(&manager, 0, log);
    for (WalkingProcess* process : {&lower, &command, &upper})
        ASSERT_TRUE(manager.Run(process, false));
    EXPECT_EQ(manager.GetUpperDefaultProcess(), &upper);

    // The top message text is the active process's prompt, the default's when nothing runs.
    upper.SetMessageText(TResId(31), false);
    idle.SetMessageText(TResId(32), false);
    manager.SetTopMessageText();
    EXPECT_EQ(manager.GetTopMessageText(), TResId(31));
    manager.StopAll();
    manager.SetTopMessageText();
    EXPECT_EQ(manager.GetTopMessageText(), TResId(32));
}
