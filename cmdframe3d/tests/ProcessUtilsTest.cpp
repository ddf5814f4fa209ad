// The library's resource module, help ids, the similar-command filter and tab captions.
#include "cmdframe3d/Generals/ProcessUtils.h"
#include "cmdframe3d/Generals/ResourceModule.h"

#include "cmdengine/PrProcess.h"
#include "textbank/ResourceLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceModuleTest, TwoRequestsRegisterTheNamesOnceAndAnswerOneHandle)
{
    const ResourceModuleHandle first = GetCmdframe3dResourceModule();
    const ResourceModuleHandle second = GetCmdframe3dResourceModule();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.GetName(), L"cmdframe3d");
    EXPECT_EQ(
        GetResourceLoader().FindId(first, ResourceName(std::string_view("PR_PARAMETERS_TAB"), 0)),
        64084u);
    EXPECT_EQ(GetResourceLoader().FindId(first, ResourceName(std::string_view("BG_CHECK"), 2)),
              65533u);
    EXPECT_FALSE(GetResourceLoader().RegisterModule(L"cmdframe3d", 10, &FillModuleResourceNames))
        << "registered once, already";
}

TEST(ProcessUtilsTest, HelpIdsTakeTheFirstForAMissingSecond)
{
    PrProcess process(static_cast<PrManager*>(nullptr), 1);
    ApplyHelpIds(process, 0, 0);
    EXPECT_EQ(process.GetHelpId(), 0u);
    ApplyHelpIds(process, 40, 0);
    EXPECT_EQ(process.GetHelpId(), 40u);
    EXPECT_EQ(process.GetSecondHelpId(), 40u);
    ApplyHelpIds(process, 0, 41);
    EXPECT_EQ(process.GetHelpId(), 40u);
    EXPECT_EQ(process.GetSecondHelpId(), 41u);
}

TEST(ProcessUtilsTest, TheFilterKeepsTheFirstSimilarCommand)
{
    DefaultSimularCommandFilter filter;
    filter.AddCommands({{62338, 62340}, {62339, 62341}});
    filter.AddCommands({{62338, 1}});
    unsigned command = 62338;
    EXPECT_TRUE(filter.Substitute(command));
    EXPECT_EQ(command, 62340u);
    command = 5;
    EXPECT_FALSE(filter.Substitute(command));
    EXPECT_EQ(command, 5u);
    EXPECT_EQ(filter.GetCommands().size(), 2u);
}

TEST(ProcessUtilsTest, TabCaptionsComeByKindUpTo33)
{
    EXPECT_EQ(GetTabNameResId(PropManagerTabNames(0)), 11346u);
    EXPECT_EQ(GetTabNameResId(PropManagerTabNames(17)), 1772u);
    EXPECT_EQ(GetTabNameResId(PropManagerTabNames(33)), 64402u);
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(2)), L"PR_PARAMETERS_TAB");
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(34)), L"");
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(1000)), L"");
}

} // namespace
