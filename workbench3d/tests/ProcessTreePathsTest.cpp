// Rows 245 to 481 of the table of allowed process paths: their counts, and the lists of
// sub-processes the host derives from them.
#include "workbench3d/Processes/ProcessTreePaths.h"

#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class ProcessTreePathsTest : public ::testing::Test
{
protected:
    ProcessTreePathsTest()
    {
        AddProcessTreePaths245To481(table);
        for (unsigned key = 0; key < 70000; ++key) // every id of the rows is below
            if (table.FindPath(key))
                keys.push_back(key);
    }

    std::map<unsigned, int> CountBy(std::size_t position) const
    {
        std::map<unsigned, int> counts;
        for (unsigned key : keys)
            ++counts[table.FindPath(key)->at(position)];
        return counts;
    }

    ProcessesTable table;
    std::vector<unsigned> keys;
};

TEST_F(ProcessTreePathsTest, HoldsTheRowsCounts)
{
    EXPECT_EQ(table.GetCount(), 237u);
    std::map<std::size_t, int> lengths;
    for (unsigned key : keys)
        ++lengths[table.FindPath(key)->size()];
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{2, 17}, {3, 210}, {4, 10}}));
    EXPECT_EQ(CountBy(0), (std::map<unsigned, int>{{11030, 11}, {11801, 226}}));
    const std::map<unsigned, int> seconds = CountBy(1);
    const std::map<unsigned, int> groups{{8965, 129}, {11803, 31}, {11778, 25}, {11802, 11},
                                         {10713, 11}, {11550, 9},  {10709, 7},  {10640, 1}};
    for (const auto& [group, count] : groups)
        EXPECT_EQ(seconds.at(group), count) << group;
    int keyAsSecond = 0;
    for (unsigned key : keys) {
        const ProcessesTable::Path& path = *table.FindPath(key);
        keyAsSecond += path.size() == 2 && path[0] == 11801 && path[1] == key;
    }
    EXPECT_EQ(keyAsSecond, 14);
}

TEST_F(ProcessTreePathsTest, KeysNotOnTheirPathKeepThePathAsGiven)
{
    EXPECT_EQ(*table.FindPath(10456), (ProcessesTable::Path{11801, 11803, 11551}));
    EXPECT_EQ(*table.FindPath(62201), (ProcessesTable::Path{11801, 10640}));
    EXPECT_EQ(*table.FindPath(10562), (ProcessesTable::Path{11030, 10713}));
    EXPECT_EQ(*table.FindPath(10713), (ProcessesTable::Path{11030, 10713}));
    EXPECT_EQ(*table.FindPath(10731), *table.FindPath(10639)) << "one path, two keys";
}

TEST_F(ProcessTreePathsTest, EachMainProcessListsTheIdsAfterItOnce)
{
    const ProcessesTable::MainsSubProcesses& lists = table.GetMainsSubProcesses();
    EXPECT_EQ(lists.at(11778).size(), 25u);
    EXPECT_EQ(lists.at(11778).front(), 10413u);
    EXPECT_EQ(lists.at(8965).size(), 128u);
    EXPECT_EQ(lists.at(11551), (std::vector<unsigned>{10455, 10457, 10580, 10589, 10454}));
    EXPECT_EQ(lists.at(10713).size(), 9u) << "10562 is not on its path";
    EXPECT_EQ(lists.at(11030), std::vector<unsigned>{10713});
    EXPECT_EQ(lists.at(11746), (std::vector<unsigned>{10529, 10539}));
    EXPECT_EQ(lists.at(11801).front(), 11778u);
    EXPECT_EQ(lists.at(11802).front(), 10571u);
}

TEST_F(ProcessTreePathsTest, ARepeatedKeyKeepsItsFirstPathAndStillListsTheNewOne)
{
    testkit::AssertReports reports;
    AddProcessTreePath(table, 10413, {11801, 64000, 10413});
    EXPECT_EQ(reports.Count("(isUnique)"), 1u);
    EXPECT_EQ(*table.FindPath(10413), (ProcessesTable::Path{11801, 11778, 10413}));
    EXPECT_EQ(table.GetMainsSubProcesses().at(64000), std::vector<unsigned>{10413});
    EXPECT_EQ(table.GetCount(), 237u);
}

} // namespace
