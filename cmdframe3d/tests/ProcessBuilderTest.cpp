// The builder's numbering of states, parameter rows, jump rows and engine rows.
#include "cmdframe3d/Generals/BaseMainProc/BaseMainBuilder.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

namespace {

using dst::SubProcessType;

dst::SubProcessTuple Tuple(int tag, std::vector<unsigned> jumps)
{
    return {std::any(tag), jumps, jumps};
}

// M (main, jump 30) then A (10) and B (20): non-main ones are numbered first.
void Feed(dst::ProcessBuilder& builder)
{
    builder.Add(SubProcessType::eMain, Tuple(3, {30}));
    builder.Add(SubProcessType::eNonMain, Tuple(1, {10}));
    builder.Add(SubProcessType::eNonMain, Tuple(2, {20}));
}

struct Expected
{
    const char* name;
    bool box;
    std::map<unsigned, int> jumps;
    std::map<int, int> special;
    std::vector<std::vector<PrePState>> params;
    std::vector<int> jumpRow;
    std::vector<PreProcStateType> types;
};

class ProcessBuilderTest : public ::testing::TestWithParam<Expected>
{
};

TEST_P(ProcessBuilderTest, NumbersNonMainBeforeMain)
{
    const Expected& expected = GetParam();
    dst::ProcessBuilder plain;
    dst::ProcessBoxBuilder box;
    dst::ProcessBuilder& builder = expected.box ? box : plain;
    Feed(builder);
    const dst::BaseStateTable table = builder.BuildDynamicStateTable(nullptr);

    EXPECT_EQ(table.data.jumps, expected.jumps);
    EXPECT_EQ(table.data.stops, (std::set<unsigned>{10, 20, 30}));
    EXPECT_EQ(table.data.specialStates, expected.special);
    EXPECT_EQ(table.paramStates, expected.params);
    ASSERT_EQ(table.jumpTable.size(), 1u);
    EXPECT_EQ(table.jumpTable[0], expected.jumpRow);
    std::vector<PreProcStateType> types;
    for (unsigned i = 0; i < table.states->Count(); ++i)
        types.push_back((*table.states)[i].type);
    EXPECT_EQ(types, expected.types);
    const int first = expected.box ? 1 : 0;
    EXPECT_EQ(table.data.firstSubProcessState, first);
    EXPECT_EQ(std::any_cast<int>(table.data.creators.at(SubProcessType::eMain).at(first + 2)), 3);
    EXPECT_EQ(std::any_cast<int>(table.data.creators.at(SubProcessType::eNonMain).at(first)), 1);
}

constexpr auto S = pst_SubProcess;
INSTANTIATE_TEST_SUITE_P(Builders, ProcessBuilderTest,
                         ::testing::Values(Expected{"Plain",
                                                    false,
                                                    {{10, 0}, {20, 1}, {30, 2}},
                                                    {{0, 3}},
                                                    {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
                                                    {0, 1, 2, 3},
                                                    {S, S, S, pst_Stop}},
                                           Expected{
                                               "Box",
                                               true,
                                               {{10, 1}, {20, 2}, {30, 3}},
                                               {{0, 4}, {1, 0}},
                                               {{0, 0, 0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
                                               {0, 1, 2, 3, 4, 5},
                                               {S, S, S, S, pst_Stop}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessBuilder, ASharedJumpIdSelectsTheLaterSubProcess)
{
    dst::ProcessBuilder builder;
    builder.Add(SubProcessType::eNonMain, Tuple(1, {10, 11}));
    builder.Add(SubProcessType::eNonMain, Tuple(2, {11}));
    const dst::SubProcessesData data = builder.GetSubProcessesData(0);
    EXPECT_EQ(data.jumps, (std::map<unsigned, int>{{10, 0}, {11, 1}}));
}

TEST(ProcessBuilder, AnInvalidTypeIsDroppedAndAnEmptyBuilderHasOnlyItsSpecialStates)
{
    testkit::AssertReports reports;
    dst::ProcessBuilder builder;
    builder.Add(static_cast<SubProcessType>(5), Tuple(1, {10}));
    EXPECT_EQ(reports.Count("(0)"), 1u);
    const dst::BaseStateTable plain = builder.BuildDynamicStateTable(nullptr);
    EXPECT_EQ(plain.states->Count(), 1u);
    EXPECT_EQ((*plain.states)[0].type, pst_Stop);

    dst::ProcessBoxBuilder box;
    const dst::BaseStateTable boxed = box.BuildDynamicStateTable(nullptr);
    ASSERT_EQ(boxed.states->Count(), 2u);
    EXPECT_EQ((*boxed.states)[0].type, pst_SubProcess);
    EXPECT_EQ((*boxed.states)[1].type, pst_Stop);
}

TEST(ProcessBuilder, AppendedRowsTakeTheRowsTheyName)
{
    dst::ProcessBuilder builder;
    Feed(builder);
    dst::BaseStateTable table = builder.BuildDynamicStateTable(nullptr);
    auto states = std::make_unique<PPrState>(1, 1);
    dst::ProcessBuilder::AppendStateToArray(states, table, nullptr, pst_Entry, 1, 0);
    EXPECT_EQ((*states)[0].paramStates, (std::vector<PrePState>{0, 2, 0}));
    EXPECT_EQ((*states)[0].jumps, (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
