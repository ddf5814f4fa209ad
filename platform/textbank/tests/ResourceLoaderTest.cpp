#include "textbank/ResourceLoader.h"
#include "testkit/AssertReports.h"
#include "textbank/ItResId.h"
#include "textbank/ResourceModuleChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

static_assert(std::is_same_v<std::unordered_map<ResourceName, unsigned>, ResourceNameMap>,
              "both spellings of a filler's map are one type");

constexpr wchar_t kModule[] = L"sample3d";

// A library's table as the libraries write it: {name, kind, id}, filled in table order.
struct Row
{
    const wchar_t* name;
    int kind;
    unsigned id;
};
constexpr Row kTable[] = {
    {L"IDS_SAMPLE_CAPTION", 0, 1201}, {L"IDS_SAMPLE_UNTEXTED", 0, 1202},
    {L"CM_SAMPLE_ACTION", 2, 10545},  {L"CM_SAMPLE_ACTION", 3, 10546},
    {L"PR_SAMPLE_PANEL", 1, 511},     {L"END_OF_TABLE", 2, 0},
};

void FillSampleNames(ResourceNameMap& names)
{
    for (const Row& row : kTable)
        names[ResourceName(row.name, std::char_traits<wchar_t>::length(row.name), row.kind)] =
            row.id;
}

void FillSampleTexts(ResourceTextMap& texts)
{
    texts[ResourceName(L"IDS_SAMPLE_CAPTION", 0)] = L"Sample caption";
    texts[ResourceName(L"ApSampleProcess", 0)] = L"Sample process";
}

class ResourceLoaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GetResourceLoader().RegisterModule(kModule, std::size(kModule) - 1,
                                                       FillSampleNames, FillSampleTexts));
    }
    void TearDown() override { GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1); }

    const ResourceModuleHandle module{kModule};
    testkit::AssertReports reports;
};

TEST_F(ResourceLoaderTest, NamesMapToTheirIdsPerKind)
{
    for (const Row& row : kTable) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind);
        EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(row.name, row.kind)), row.id);
    }
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName("CM_SAMPLE_ACTION", 3)), 10546u);
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
}

TEST_F(ResourceLoaderTest, UnknownNameAssertsAndGivesNoId)
{
    const ResourceName unknown[] = {
        {L"IDS_NOT_IN_TABLE", 0},
        {L"CM_SAMPLE_ACTION", 0}, // known, but not as a string
        {L"ids_sample_caption", 0},
    };
    for (const ResourceName& name : unknown)
        EXPECT_EQ(GetResourceLoader().FindId(module, name), std::nullopt);
    EXPECT_EQ(GetResourceLoader().FindId(ResourceModuleHandle(L"unregistered3d"),
                                         ResourceName(L"IDS_SAMPLE_CAPTION", 0)),
              std::nullopt);
    EXPECT_EQ(reports.Count("(resourceNameKnown)"), 4u) << reports.Describe();
    ASSERT_TRUE(reports.Last());
    EXPECT_EQ(reports.Last()->library, "textbank");
}

TEST_F(ResourceLoaderTest, StringIsTheGivenTextElseTheNameElseTheNumber)
{
    const struct
    {
        TResId id;
        std::wstring text;
    } cases[] = {
        {1201, L"Sample caption"},
        {1202, L"IDS_SAMPLE_UNTEXTED"},
        {10545, L"10545"}, // a command's id names no string
        {0, L""},
        {TResId("ApSampleProcess"), L"Sample process"},
        {TResId(L"ApOtherProcess"), L"ApOtherProcess"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id.GetId());
        const ItResId resource(c.id, module);
        EXPECT_EQ(resource.str(), c.text);
        EXPECT_STREQ(resource.GetString(), c.text.c_str());
    }
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
}

TEST_F(ResourceLoaderTest, ReleaseDropsTheModuleButNotTheTextsHandedOut)
{
    const wchar_t* caption = ItResId(1201, module).GetString();
    ASSERT_TRUE(GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1));

    EXPECT_STREQ(caption, L"Sample caption");
    EXPECT_EQ(ItResId(1201, module).str(), L"1201");
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"IDS_SAMPLE_CAPTION", 0)),
              std::nullopt);
    EXPECT_EQ(reports.Count("(resourceNameKnown)"), 1u);
    EXPECT_FALSE(GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1));
}

TEST_F(ResourceLoaderTest, AModuleIsRegisteredOnceUntilReleased)
{
    auto otherIds = [](ResourceNameMap& names) {
        names[ResourceName(L"IDS_SAMPLE_CAPTION", 0)] = 7;
    };
    EXPECT_FALSE(GetResourceLoader().RegisterModule(kModule, std::size(kModule) - 1, otherIds));
    EXPECT_EQ(ItResId(1201, module).str(), L"Sample caption");

    ASSERT_TRUE(GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1));
    ASSERT_TRUE(GetResourceLoader().RegisterModule(kModule, std::size(kModule) - 1, otherIds));
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"IDS_SAMPLE_CAPTION", 0)), 7u);
    EXPECT_FALSE(GetResourceLoader().RegisterModule(L"", 0, otherIds));
}

TEST_F(ResourceLoaderTest, EmptyHandleStandsForTheCurrentModule)
{
    const ItResId caption(1201, ResourceModuleHandle());
    EXPECT_FALSE(ResourceModuleHandle().IsValid());
    EXPECT_EQ(caption.str(), L"1201");
    {
        ResourceModuleChanger change(module);
        EXPECT_EQ(caption.str(), L"Sample caption");
        {
            ResourceModuleChanger inner(ResourceModuleHandle(L"unregistered3d"));
            EXPECT_EQ(caption.str(), L"1201");
        }
        EXPECT_EQ(ResourceModuleChanger::Current(), module);
        EXPECT_EQ(GetResourceLoader().FindId({}, ResourceName(L"PR_SAMPLE_PANEL", 1)), 511u);
    }
    EXPECT_EQ(caption.str(), L"1201");
}

} // namespace
