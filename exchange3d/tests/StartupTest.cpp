// What the library installs with the host when it is loaded.
#include "exchange3d/Startup.h"
#include "exchange3d/ExchangeResources.h"
#include "prefstore/ItOptionContainer.h"
#include "testkit/AssertReports.h"
#include "textbank/ResourceLoader.h"

#include <gtest/gtest.h>

using namespace converters;

TEST(StartupTest, EveryResourceNameResolvesAsAString)
{
    EXPECT_EQ(ResourceNameCount(), 179u);
    ResourceNameMap names;
    FillModuleResourceNames(names);
    ASSERT_EQ(names.size(), 179u);
    const ResourceModuleHandle module = ExchangeModule();
    testkit::AssertReports reports;
    for (const auto& [name, id] : names) {
        EXPECT_EQ(GetResourceLoader().FindId(module, name), id);
        EXPECT_FALSE(ResourceText(id).empty());
    }
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"IDS_CONV_TITLE_IMPORT", 0)), 1695u);
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"IDS_CONV_TITLE_EXPORT", 0)), 1868u);
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"STR_RDONLY_FILE", 0)), 1803u);
    EXPECT_EQ(GetResourceLoader().FindId(module, ResourceName(L"IDS_G_CONVERT_BY_DEFAULT", 0)),
              1900u);
    EXPECT_EQ(
        GetResourceLoader().FindId(module, ResourceName(L"IDS_PLUGIN_IMPORT_PARTIAL_SUCCESS", 0)),
        30873u);
    EXPECT_FALSE(GetResourceLoader().FindId(module, ResourceName(L"IDS_CONV_TITLE_IMPORT", 1)));
}

TEST(StartupTest, InstalledWithTheHost)
{
    EXPECT_EQ(ExcludedProductDataKinds(), (std::set<int>{8, 10}));
    EXPECT_EQ(ExportImportPoint().GetName(), "ExportImport3D_POI");
    EXPECT_GE(ContainerCreater::Count(), 1u);
    ContainerCreater::CreateAll();
}
