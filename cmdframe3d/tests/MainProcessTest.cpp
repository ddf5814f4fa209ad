// Main processes built from the registry: sub-processes made once, nested main processes,
// factories of the wrong kind or making nothing, the locator data a command starts on.
#include "TestMainProcess.h"
#include "TestRegistrations.h"

#include "testkit/PlainObject.h"
#include "testkit/AssertReports.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

namespace cmdframe3d_tests {
namespace {

class MainProcessTest : public ::testing::Test
{
protected:
    MainProcessTest()
    {
        ProbeCommand::Made().clear();
        auto main = TestMain::Make(m_engine, nullptr);
        m_main = main.get();
        m_engine.Run(std::move(main));
        m_reports.Clear(); // 64995 is listed and registered by nobody
    }

    testkit::AssertReports m_reports;
    PrManager m_engine;
    testkit::ScriptedUser m_user{m_engine};
    TestMain* m_main = nullptr;
};

TEST_F(MainProcessTest, TheConstructorMakesOneParameterPerSubProcess)
{
    EXPECT_EQ(m_main->GetNonMasterSubProcessCount(), 4u);
    EXPECT_EQ(m_main->GetMasterSubProcessCount(), 1u);
    EXPECT_EQ(m_main->GetParamsCount(), 5);
    EXPECT_EQ(m_main->GetFirstSubProcess(), 4u);
    EXPECT_EQ(m_main->GetStateForSubProcessStop(), 5u);
    EXPECT_EQ(m_main->GetSubProcessType(5), 2) << "the stop state has no creator";
    EXPECT_EQ(m_main->GetSubProcessType(4), 1);
    EXPECT_EQ(m_main->GetCurrentState(), 5) << "waits in its stop state";
    EXPECT_EQ(m_main->GetModule(), ResourceModuleHandle(L"cmdframe3d"));
}

TEST_F(MainProcessTest, ASubProcessIsMadeOnceAndItsCommandAgainStopsIt)
{
    ASSERT_TRUE(m_user.Command(64992));
    PrProcess* probe = m_engine.GetActiveProcess();
    EXPECT_EQ(probe->GetId(), 64992u);
    EXPECT_EQ(m_main->CalcStateByEvent(64992), 5) << "active: the stop state";
    EXPECT_TRUE(m_main->JustSetupState());
    EXPECT_EQ(m_engine.GetActiveProcess(), probe) << "reused";
    EXPECT_EQ(ProbeCommand::Made(), std::vector<unsigned>{64992});

    m_user.Command(64992);
    EXPECT_EQ(m_main->GetCurrentState(), 5);
    EXPECT_TRUE(probe->IsStopped());
    EXPECT_EQ(m_main->CalcStateByEvent(64992), 1);
    EXPECT_EQ(m_main->CalcStateByEvent(12345), -1);
}

TEST_F(MainProcessTest, AChildStoppingByItsOwnIdLeadsToTheStopState)
{
    m_user.Command(64992);
    EXPECT_EQ(m_main->EventForChildStop(64992), 5u);
    EXPECT_EQ(m_main->EventForChildStop(77), static_cast<unsigned>(-1));
    m_user.Cancel();
    EXPECT_EQ(m_main->GetCurrentState(), 5);
    EXPECT_EQ(m_main->GetCurrentProcess(nullptr), nullptr);
}

TEST_F(MainProcessTest, AFactoryOfTheWrongKindAnswersZeroAndNothingStarts)
{
    m_user.Command(64994);
    EXPECT_EQ(m_reports.Count("(0)"), 1u);
    EXPECT_EQ(m_engine.GetActiveProcess(), m_main);
    EXPECT_EQ(m_main->GetCurrentState(), 5) << "back where it was";
}

TEST_F(MainProcessTest, AFactoryMakingNothingStartsNothing)
{
    m_user.Command(64993);
    EXPECT_EQ(m_reports.Count(), 0u) << m_reports.Describe();
    EXPECT_EQ(m_engine.GetActiveProcess(), m_main);
    EXPECT_EQ(m_main->GetCurrentState(), 5);
}

TEST_F(MainProcessTest, ANestedMainProcessRunsItsFirstCommand)
{
    ASSERT_TRUE(m_user.Command(64997));
    ASSERT_EQ(m_engine.GetCount(), 3u);
    EXPECT_EQ(m_engine[1]->GetId(), nestedMainId);
    EXPECT_EQ(m_engine[2]->GetId(), 64997u);
    EXPECT_EQ(m_engine[2]->GetParent(), m_engine[1]);

    m_user.Command(64992); // another command of the root stops the nested group
    EXPECT_EQ(m_engine.GetCount(), 2u);
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), 64992u);
    EXPECT_TRUE(m_user.Idle());
}

TEST_F(MainProcessTest, PreselectedObjectsGoWithTheCommand)
{
    SPtr<IfSomething> thing = testkit::NewPlainObject();
    m_user.Preselect(thing);
    m_user.Command(64992);
    EXPECT_EQ(static_cast<ProbeCommand*>(m_engine.GetActiveProcess())->startObject, thing);
    EXPECT_EQ(m_main->GetTransmitLocsData(), nullptr) << "handed on, then cleared";
    m_user.Command(64992);
    m_user.Command(64992);
    EXPECT_EQ(static_cast<ProbeCommand*>(m_engine.GetActiveProcess())->startObject, nullptr)
        << "once";
}

} // namespace
} // namespace cmdframe3d_tests
