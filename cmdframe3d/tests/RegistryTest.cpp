// Registers and registrators: duplicates, unloading, take/event pairing, predicates, the import
// of the host's lists.
#include "TestMainProcess.h"

#include "cmdengine/DataTakeProcess.h"
#include "cmdengine/ProcessesTableRegister.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

#include <optional>

namespace cmdframe3d_tests {
namespace {

dst::CommandFactory Tagged(int tag, std::vector<int>& calls)
{
    return [tag, &calls](PrProcess*, LcLocData*) -> PrProcess* {
        calls.push_back(tag);
        return nullptr;
    };
}

// Calls the command factory registered for the state of the id under main process 64990.
void CallRegistered(unsigned id)
{
    dst::ProcessBuilder builder;
    dst::BaseProcessRegistrator::AddRegistredProcesses(testMainId, builder);
    const dst::SubProcessesData data = builder.GetSubProcessesData(0);
    const std::any& factory = data.creators.at(dst::SubProcessType::eNonMain).at(data.jumps.at(id));
    std::any_cast<dst::CommandFactory>(factory)(nullptr, nullptr);
}

TEST(Registry, UnloadingALibraryRemovesOnlyItsOwnRegistrations)
{
    ImportTestPaths();
    testkit::AssertReports reports;
    std::vector<int> calls;
    // 64995 is listed under the tests' main process; two libraries register it.
    auto first = std::make_optional<dst::BaseProcessRegistrator>(64995, Tagged(1, calls));
    {
        const dst::BaseProcessRegistrator second(64995, Tagged(2, calls));
        EXPECT_FALSE(second.IsRegistered());
        EXPECT_EQ(reports.Count("(wasntAlreadyRegistred)"), 1u);
    } // the second library unloads
    CallRegistered(64995);
    EXPECT_EQ(calls, std::vector<int>{1}) << "the first library's factory stays";
    first.reset();
    EXPECT_EQ(reports.Count("(unregistred)"), 0u);
    EXPECT_FALSE(dst::GetProcessesRegister().IsRegistered(64995));
}

TEST(Registry, AListedIdWithoutRegistrationIsReportedAndSkipped)
{
    ImportTestPaths();
    testkit::AssertReports reports;
    dst::ProcessBuilder builder;
    dst::BaseProcessRegistrator::AddRegistredProcesses(testMainId, builder);
    const dst::SubProcessesData data = builder.GetSubProcessesData(0);
    EXPECT_EQ(data.jumps.count(64995), 0u);
    EXPECT_EQ(reports.Count("(0)"), 1u);
    // 64991-64994 non-main, then the nested main process, selected by its first sub-process too.
    EXPECT_EQ(data.jumps.at(nestedMainId), 4);
    EXPECT_EQ(data.jumps.at(64997), 4);
    EXPECT_EQ(data.jumps.at(64994), 3);

    dst::ProcessBuilder none;
    dst::BaseProcessRegistrator::AddRegistredProcesses(12345, none);
    EXPECT_EQ(reports.Count("(0)"), 2u) << "a main process without a list";
}

TEST(Registry, TakeProcessesArePairedWithTheirEvents)
{
    testkit::AssertReports reports;
    const dst::TakeFactory take = [](PrProcess*, PrProcess*, DataTakeProcess&) -> PrProcess* {
        return nullptr;
    };
    const dst::BaseTakePrRegistrator plain(64801, take);
    const dst::BaseTakePrRegistrator paired(64802, 64809, take);
    EXPECT_EQ(dst::BaseTakePrRegistrator::GetTakeProcessIdByEvent(64809), 64802u);
    EXPECT_EQ(dst::BaseTakePrRegistrator::GetEventByProcessId(64802), 64809u);
    EXPECT_EQ(dst::BaseTakePrRegistrator::GetTakeProcessIdByEvent(64801), 64801u);
    EXPECT_EQ(dst::BaseTakePrRegistrator::GetTakeProcessIdByEvent(9999), dst::noId);
    {
        const dst::BaseTakePrRegistrator clash(64803, 64809, take);
        EXPECT_EQ(reports.Count("(wasntAlreadyRegistred)"), 1u) << "the event is paired";
        EXPECT_EQ(dst::BaseTakePrRegistrator::GetTakeProcessIdByEvent(64809), 64802u);
    }

    dst::ProcessBuilder builder;
    dst::BaseTakePrRegistrator::AddRegistredProcesses(builder);
    const dst::SubProcessesData data = builder.GetSubProcessesData(0);
    // Every take process, ascending: 64801 by its id, 64802 by its id and its event.
    EXPECT_EQ(data.jumps.at(64801) + 1, data.jumps.at(64802));
    EXPECT_EQ(data.jumps.at(64809), data.jumps.at(64802));
    EXPECT_EQ(data.jumps.count(64803), 0u) << "unregistered with its library";
    for (unsigned id : {64801u, 64802u, 64809u})
        EXPECT_EQ(data.stops.count(id), 1u);
}

TEST(Registry, TabbedProcessesGiveTheirPredicates)
{
    ImportTestPaths();
    testkit::AssertReports reports;
    // 64994 of the tests' library has a predicate; 64991-64993 have none.
    const dst::ObjectPredicates predicates =
        dst::BaseTabbedPrRegistrator::GetPrByObjectsForMain(testMainId);
    EXPECT_EQ(predicates.size(), 1u);
    EXPECT_EQ(predicates.count(64994), 1u);
    EXPECT_EQ(reports.Count("(0)"), 5u) << "one per listed id without a predicate";
    EXPECT_FALSE(dst::BaseTabbedPrRegistrator::GetIsPrForObject(64991));
}

TEST(Registry, ASecondImportReplacesTheListsAndIsReported)
{
    ImportTestPaths();
    testkit::AssertReports reports;
    dst::RegisterMainsSubProcesses(ResourceModuleHandle(L"cmdframe3d_tests"));
    EXPECT_EQ(reports.Count("(m_mainsSubProcesses.empty())"), 1u);
    dst::RegisterMainsSubProcesses(ResourceModuleHandle(L"no such module"));
    EXPECT_EQ(reports.Count("(0)"), 1u);
    EXPECT_EQ(dst::GetProcessesRegister().GetSubProcesses(nestedMainId),
              std::vector<unsigned>{64997})
        << "lists unchanged";
}

} // namespace
} // namespace cmdframe3d_tests
