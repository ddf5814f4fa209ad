// The auto-export settings container.
#include "exchange3d/AutoExport3DOptions.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

using namespace converters;

namespace {
class AutoExportTest : public testing::Test
{
protected:
    AutoExportTest()
    {
        ResetAutoExport3DOptions();
        GetItOptionsObserver().Clear();
    }
    ~AutoExportTest() override
    {
        ResetAutoExport3DOptions();
        GetItOptionsObserver().Clear();
    }
    AutoExport3DOptions& Options()
    {
        return static_cast<AutoExport3DOptions&>(*GetAutoExport3DOptions());
    }
};
} // namespace

TEST_F(AutoExportTest, FreshContainer)
{
    IAutoExport3DOptions* options = GetAutoExport3DOptions();
    EXPECT_EQ(options, GetAutoExport3DOptions());
    EXPECT_FALSE(options->GetAutoExport());
    EXPECT_EQ(options->GetAutoExportDir(), L"");
    EXPECT_EQ(options->GetAutoExportConvData().GetConvType(), conv_JT);
    std::vector<bool> permissions;
    options->GetAutoExportConvData().GetIoPermissions(permissions);
    EXPECT_EQ(permissions, std::vector<bool>(38, true));
    EXPECT_EQ(Options().GetName(), L"AutoExport3DOptions");
    EXPECT_EQ(Options().GetNumber(), 3);
    ASSERT_EQ(Options().GetItems().size(), 3u);
    EXPECT_EQ(Options().GetItems()[0]->GetName(), L"autoExport");
    EXPECT_EQ(Options().GetItems()[1]->GetName(), L"autoExportDir");
    EXPECT_EQ(Options().GetItems()[2]->GetName(), L"autoExportConvData");
}

TEST_F(AutoExportTest, ChangesMarkTheirItems)
{
    IAutoExport3DOptions* options = GetAutoExport3DOptions();
    options->SetAutoExport(true);
    EXPECT_EQ(Options().FlagItem().GetState(), option_state::modified);
    EXPECT_TRUE(options->GetAutoExport());

    std::wstring dir = L"/exports/Models";
    options->SetAutoExportDir(dir);
    EXPECT_EQ(Options().DirItem().GetState(), option_state::modified);
    // Another letter case is another folder here.
    std::wstring other = L"/exports/models";
    options->SetAutoExportDir(other);
    EXPECT_EQ(options->GetAutoExportDir(), L"/exports/models");
    std::wstring& shared = options->GetAutoExportDir();
    EXPECT_EQ(&shared, &options->GetAutoExportDir());
}

TEST_F(AutoExportTest, SameFolderChangesNothing)
{
    std::wstring dir = L"/exports";
    GetAutoExport3DOptions()->SetAutoExportDir(dir);
    ResetAutoExport3DOptions();
    std::wstring fresh = L"";
    GetAutoExport3DOptions()->SetAutoExportDir(fresh);
    EXPECT_EQ(Options().DirItem().GetState(), option_state::isDefault);
}

TEST_F(AutoExportTest, CloneIsIndependent)
{
    auto clone = GetAutoExport3DOptions()->CloneAutoExportConvData();
    EXPECT_EQ(clone->GetConvTransferType(), 1);
    EXPECT_EQ(clone->GetConvType(), conv_JT);
    clone->ClearIoPermissions();
    EXPECT_TRUE(GetAutoExport3DOptions()->GetAutoExportConvData().GetIoPermission(iop_wSolid));
    EXPECT_EQ(Options().ConvDataItem().GetState(), option_state::isDefault);
}

TEST_F(AutoExportTest, StoredSettingsAreReadAtFirstUse)
{
    IAutoExport3DOptions* options = GetAutoExport3DOptions();
    options->SetAutoExport(true);
    std::wstring dir = L"/exports/jt";
    options->SetAutoExportDir(dir);
    Options().ConvDataItem().SetStitchPrecision(0.75);
    Options().ConvDataItem().SetIoPermission(iop_wCurve, false);
    GetItOptionsObserver().WriteContainer(Options());
    ResetAutoExport3DOptions();

    IAutoExport3DOptions* read = GetAutoExport3DOptions();
    EXPECT_TRUE(read->GetAutoExport());
    EXPECT_EQ(read->GetAutoExportDir(), L"/exports/jt");
    EXPECT_DOUBLE_EQ(read->GetAutoExportConvData().GetStitchPrecision(), 0.75);
    EXPECT_FALSE(read->GetAutoExportConvData().GetIoPermission(iop_wCurve));
}

TEST_F(AutoExportTest, LegacyStreamKeepsTheConversionType)
{
    AutoExportConvDataCfg& item = Options().ConvDataItem();
    writer out(VersionContainer({0x05000000, currentAppVersion}));
    item.Write(out);
    EXPECT_TRUE(out.state() & io::version);
    EXPECT_TRUE(out.Bytes().empty());

    reader in(std::vector<std::byte>(8, std::byte{2}),
              VersionContainer({0x05000000, currentAppVersion}));
    item.Read(in);
    EXPECT_TRUE(in.state() & io::version);
    EXPECT_EQ(item.GetConvType(), conv_JT);
}

TEST_F(AutoExportTest, ResetRestoresTheExportDefaults)
{
    AutoExportConvDataCfg& item = Options().ConvDataItem();
    item.ClearIoPermissions();
    item.ResetToDefaultValue();
    EXPECT_EQ(item.GetState(), option_state::modified);
    AutoExportConvData expected(conv_JT);
    SetExportDefaults(expected);
    std::vector<bool> a, b;
    item.GetIoPermissions(a);
    expected.GetIoPermissions(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(item.GetAnnotationTextRepresentation(), tf_GeometryOnly);

    AutoExportConvDataCfg byDirection(L"x", 0, 0, 0, false, {}, 0);
    byDirection.InitByDirection(1);
    byDirection.GetIoPermissions(a);
    EXPECT_EQ(a, b);
    testkit::AssertReports reports;
    byDirection.InitByDirection(2);
    EXPECT_EQ(reports.Count("(false)"), 1u);
}

TEST_F(AutoExportTest, OnlyJtAnswersWithoutAReport)
{
    AutoExportConvData jt(conv_JT);
    testkit::AssertReports reports;
    EXPECT_EQ(jt.GetConvTransferType(), 1);
    EXPECT_FALSE(jt.IsNeedExportGUID());
    EXPECT_FALSE(jt.CanShowMessages());
    EXPECT_EQ(jt.FullFilePath(), "");
    EXPECT_EQ(reports.Count(), 0u);
    AutoExportConvData step(conv_STEP);
    EXPECT_FALSE(step.IsNeedExportLabelObjs());
    EXPECT_EQ(reports.Count("(GetConvType() == D3DocumentConvType::conv_JT)"), 1u);
}
