// The table of allowed process paths: the registration step on a small table, the real table's
// counts and rows as the module's documentation states them, and the two start-up handlers.
#include "workbench3d/Processes/ProcessTreePaths.h"

#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"
#include "testkit/AssertReports.h"
#include "workbench3d/Module/ModuleResources.h"
#include "workbench3d/Processes/ProcessTreeRegistration.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Path = ProcessesTable::Path;
using Lists = ProcessesTable::MainsSubProcesses;

// Every key of a table: the ids of the module's rows are all below 70000.
std::vector<unsigned> KeysOf(const ProcessesTable& table)
{
    std::vector<unsigned> keys;
    for (unsigned key = 0; key < 70000; ++key)
        if (table.FindPath(key))
            keys.push_back(key);
    return keys;
}

TEST(ProcessTreeStepTest, ARepeatedKeyKeepsItsFirstPathAndStillListsTheNewOne)
{
    ProcessesTable table;
    testkit::AssertReports reports;
    AddProcessTreePaths(table, {{7, {100, 200}}, {8, {100, 200, 8}}, {9, {100, 9}}});
    EXPECT_EQ(reports.Count(), 0u);
    AddProcessTreePath(table, 9, {100, 300, 9});
    EXPECT_EQ(reports.Count("(isUnique)"), 1u);
    EXPECT_EQ(*table.FindPath(9), (Path{100, 9}));
    EXPECT_EQ(table.GetCount(), 3u);
    // Key 7 stops at 200, so its command runs under 200, before 8 that came after it.
    EXPECT_EQ(table.GetMainsSubProcesses(),
              (Lists{{100, {200, 9, 300}}, {200, {7, 8}}, {300, {9}}}));
}

class ProcessTreePathsTest : public ::testing::Test
{
protected:
    ProcessTreePathsTest()
    {
        AddProcessTreePaths(table);
        keys = KeysOf(table);
    }

    const Path& PathOf(unsigned key) const { return *table.FindPath(key); }

    // How many rows' paths satisfy `test`.
    template <class Test>
    int CountRows(Test test) const
    {
        int count = 0;
        for (unsigned key : keys)
            count += test(key, PathOf(key)) ? 1 : 0;
        return count;
    }

    ProcessesTable table;
    std::vector<unsigned> keys;
};

TEST_F(ProcessTreePathsTest, HoldsTheCountsTheTableIsDocumentedWith)
{
    testkit::AssertReports reports;
    ProcessesTable again;
    AddProcessTreePaths(again);
    EXPECT_EQ(reports.Count("(isUnique)"), 0u) << "481 distinct keys";
    EXPECT_EQ(table.GetCount(), 481u);

    std::map<std::size_t, int> lengths;
    std::map<unsigned, int> roots;
    std::map<Path, int> paths;
    for (unsigned key : keys) {
        ++lengths[PathOf(key).size()];
        ++roots[PathOf(key).front()];
        ++paths[PathOf(key)];
    }
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{2, 17}, {3, 334}, {4, 130}}));
    EXPECT_EQ(roots, (std::map<unsigned, int>{{11030, 11}, {11801, 470}}));
    EXPECT_EQ(CountRows([](unsigned key, const Path& path) { return path.back() == key; }), 458);

    std::vector<Path> twice;
    for (const auto& [path, count] : paths) {
        EXPECT_LE(count, 2);
        if (count == 2)
            twice.push_back(path);
    }
    EXPECT_EQ(twice, (std::vector<Path>{{11030, 10713},
                                        {11801, 11547, 10317},
                                        {11801, 11547, 10788},
                                        {11801, 11547, 10789},
                                        {11801, 11803, 10731},
                                        {11801, 11803, 10871}}));
}

TEST_F(ProcessTreePathsTest, HoldsTheGroupsOfEachHalf)
{
    ProcessesTable first;
    AddProcessTreePaths(first, ProcessTreeRows1To244());
    std::map<std::size_t, int> lengths;
    for (unsigned key : KeysOf(first))
        ++lengths[first.FindPath(key)->size()];
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{3, 124}, {4, 120}}));

    const auto startsWith = [](unsigned a, unsigned b) {
        return [a, b](unsigned, const Path& path) { return path[0] == a && path[1] == b; };
    };
    EXPECT_EQ(CountRows(startsWith(11801, 11778)), 25);
    EXPECT_EQ(CountRows(startsWith(11801, 11803)), 31);
    EXPECT_EQ(CountRows(startsWith(11801, 11550)), 9);
    EXPECT_EQ(CountRows(startsWith(11801, 10709)), 7);
    EXPECT_EQ(CountRows(startsWith(11801, 8965)), 130);
    EXPECT_EQ(CountRows(startsWith(11030, 10713)), 11);
}

TEST_F(ProcessTreePathsTest, KeysMapToThePathsGivenForThem)
{
    const std::vector<std::pair<unsigned, Path>> rows{
        {10377, {11801, 11802, 11024}}, // a path that stops at the group of the command
        {10378, {11801, 11802, 11024, 10378}},
        {10503, {11801, 11547, 10317}},
        {10317, {11801, 11547, 10317}},
        {63744, {11801, 11802, 11021, 63744}},
        {10419, {11801, 8965, 10419}},
        {10655, {11801, 11547, 11554, 10655}},
        {10456, {11801, 11803, 11551}},
        {62201, {11801, 10640}},
        {10562, {11030, 10713}},
        {10442, {11801, 11803, 10442}},
    };
    for (const auto& [key, path] : rows)
        EXPECT_EQ(PathOf(key), path) << key;
}

TEST_F(ProcessTreePathsTest, EachMainProcessListsItsSubProcessesInRowOrder)
{
    const Lists& lists = table.GetMainsSubProcesses();
    // Rows 11, 12, 16, 17, 51 to 57 (63744 before 63743) and 452.
    EXPECT_EQ(lists.at(11021), (std::vector<unsigned>{10390, 10391, 10393, 63714, 63741, 63742,
                                                      63744, 63743, 63746, 63745, 63747, 63726}));
    EXPECT_EQ(lists.at(11024), (std::vector<unsigned>{10377, 10378, 10379, 10380, 63790}));
    EXPECT_EQ(lists.at(10317), (std::vector<unsigned>{10503, 10549, 10550, 10504, 10501, 10507,
                                                      10508, 10505, 10509, 63718}));
    EXPECT_EQ(lists.at(11551), (std::vector<unsigned>{10456, 10455, 10457, 10580, 10589, 10454}));
    EXPECT_EQ(lists.at(11030), std::vector<unsigned>{10713});
    EXPECT_EQ(lists.at(10713).size(), 10u);
    EXPECT_EQ(lists.at(10713).front(), 10562u);
    EXPECT_EQ(lists.at(11801).front(), 11802u);
    EXPECT_EQ(lists.at(8965).size(), 129u);
}

// The handlers run once per process, in the order the host runs them; before the table is
// registered the framework finds no lists.
TEST(ProcessTreeRegistrationTest, TheFrameworkCopiesTheListsOfTheRegisteredTable)
{
    testkit::AssertReports reports;
    EXPECT_EQ(RegisterMainSubProcesses3D(), 1);
    EXPECT_EQ(reports.Count("(0)"), 1u) << "no table yet";
    EXPECT_TRUE(dst::GetProcessesRegister().GetSubProcesses(11024).empty());

    reports.Clear();
    EXPECT_EQ(RegisterProcessTree3D(), 1);
    EXPECT_EQ(RegisterMainSubProcesses3D(), 1);
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();

    const Lists* lists =
        ProcessesTableRegister::Get().GetMainsSubProcesses(GetWorkbench3dResourceModule());
    ASSERT_NE(lists, nullptr);
    ProcessesTable table;
    AddProcessTreePaths(table);
    EXPECT_EQ(*lists, table.GetMainsSubProcesses());
    for (const auto& [mainId, subProcesses] : *lists)
        EXPECT_EQ(dst::GetProcessesRegister().GetSubProcesses(mainId), subProcesses) << mainId;

    EXPECT_EQ(RegisterMainSubProcesses3D(), 1);
    EXPECT_EQ(reports.Count("(m_mainsSubProcesses.empty())"), 1u) << "a second copy";
}

TEST(ModuleResourcesTest, NamesTheCommandsOfThePathTable)
{
    const ResourceModuleHandle& module = GetWorkbench3dResourceModule();
    EXPECT_EQ(&module, &GetWorkbench3dResourceModule());
    EXPECT_EQ(module.GetName(), L"workbench3d");
    EXPECT_EQ(GetResourceLoader().FindId(
                  module, ResourceName(std::string_view("CM_BASE_EXTRUSION_SOLID"), 2)),
              10377u);
    EXPECT_EQ(
        GetResourceLoader().FindId(module, ResourceName(std::string_view("CM_MAKE_SKETCH"), 2)),
        8965u);
}

} // namespace
