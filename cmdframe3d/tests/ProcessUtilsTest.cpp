// The library's resource module, help ids, the similar-command filter and tab captions.
#include "cmdframe3d/Generals/ProcessUtils.h"
#include "cmdframe3d/Generals/ResourceModule.h"

#include "cmdengine/PrProcess.h"
#include "textbank/ResourceLoader.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ResourceModuleTest, TwoRequestsRegisterTheNamesOnceAndAnswerOneHandle)
{
    const ResourceModuleHandle first = GetCmdframe3dResourceModule();
    const ResourceModuleHandle second = GetCmdframe3dResourceModule();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.GetName(), L"cmdframe3d");
    EXPECT_EQ(GetResourceLoader().FindId(first, ResourceName(std::string_view("BG_CHECK"), 2)),
              65533u);
    EXPECT_FALSE(GetResourceLoader().RegisterModule(L"cmdframe3d", 10, &FillModuleResourceNames))
        << "registered once, already";
}

TEST(ResourceModuleTest, NamesAreKeyedByNameAndKind)
{
    ResourceNameMap names;
    const ResourceName foreign(std::string_view("IDS_OF_ANOTHER_MODULE"), 0);
    names[foreign] = 7;
    FillModuleResourceNames(names);
    const auto idOf = [&](const char* name, int kind) -> std::optional<unsigned> {
        const auto found = names.find(ResourceName(std::string_view(name), kind));
        return found == names.end() ? std::nullopt : std::optional<unsigned>(found->second);
    };
    struct Case
    {
        const char* name;
        int kind;
        std::optional<unsigned> id;
    };
    const Case cases[] = {
        {"CM_SAVE_BODY_AS_DETAIL", 3, 10545},
        {"CM_SAVE_BODY_AS_DETAIL", 2, 10545},
        {"CM_SAVE_BODY_AS_DETAIL", 0, std::nullopt},
        {"PROP3D_BODYES", 0, 30974},
        {"PROP3D_BODYES", 2, std::nullopt},
        {"cm_save_body_as_detail", 3, std::nullopt},
        {"IDS_RPRT_ACTUAL_MASS_TEXT", 0, 1534},
        {"BMP_BILLET_UNHISTORED", 0, 527},
        {"PR_ADAPT_CONTROLS", 1, 11335},
        {"BMP_CHOICEFROMBOOK", 2, 577},
        {"CM_3D_CHOICE_NEXT_OBJECT", 3, 11018},
        {"IDS_THICKNESS_TAB_CAPTION", 0, 953},
        {"IDS_COPY_INNER_PROPS", 0, 2026},
        {"IDS_OPTICAL_PROPS_CAPTION", 0, 1140},
        {"END_OF_RESOURCE_TABLE", 2, 65535},
        {"IDS_CHANGE_REF_OBJECT_SHOW_DIRECTIONS", 0, 33165},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idOf(c.name, c.kind), c.id) << c.name << " kind " << c.kind;
    EXPECT_EQ(names.at(foreign), 7u) << "the map is not cleared";
    const std::size_t count = names.size();
    FillModuleResourceNames(names);
    EXPECT_EQ(names.size(), count) << "filling again changes nothing";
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
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(3)), L"IDS_THICKNESS_TAB_CAPTION");
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(16)), L"IDS_ORIGIN_TAB_CAPTION");
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(34)), L"");
    EXPECT_EQ(GetTabNameStr(PropManagerTabNames(1000)), L"");
}

} // namespace
