// The option objects the factory makes for each format and direction, and their per-format
// answers.
#include "exchange3d/ConvDataFormats.h"
#include "exchange3d/ConvTemplates.h"
#include "filedialogs/OpenSaveFilters.h"
#include "prefstore/Opt3DConverters.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

using namespace converters;

TEST(FormatPartsTest, FactoryMakesOneObjectPerFormatAndDirection)
{
    const struct
    {
        unsigned type;
        bool import;
        unsigned title;
        int documentSide; // -1: empty
        int fileSide;
        bool encoding;
        bool ids;
    } cases[] = {
        {1, true, 1786, 32, 32, true, false},     {1, false, 1787, 5, 32, true, false},
        {2, true, 1788, 41, 41, true, false},     {2, false, 1789, 5, 41, true, false},
        {3, true, 1790, 42, 42, true, true},      {3, false, 1796, 5, 42, true, false},
        {4, true, 1792, 17, 17, true, false},     {4, false, 1793, 5, 17, true, true},
        {5, false, 1795, 5, 36, true, false},     {6, true, 1798, 5, 35, true, false},
        {6, false, 1794, 3, 35, true, false},     {7, true, 1799, 115, 115, true, true},
        {7, false, 1800, 3, 115, true, true},     {8, true, 1801, 99, 99, true, false},
        {8, false, 1863, -1, 99, true, false},    {9, true, 1891, 149, 149, true, false},
        {100, true, 1864, 141, 141, true, false}, {103, true, 1864, 144, 144, true, false},
        {106, true, 1864, 147, 147, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.import ? " import" : " export"));
        const auto o = CreateTemplateConvData(c.type, c.import, 214);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->GetConvType(), c.type);
        EXPECT_EQ(o->GetConvTransferType(), c.import ? 0 : 1);
        EXPECT_EQ(o->GetTitle(), c.title);
        EXPECT_EQ(std::wstring(o->GetDefExtDoc()),
                  c.documentSide < 0 ? L"" : GetTextFileExtension(c.documentSide));
        EXPECT_EQ(std::wstring(o->GetDefFilterDoc()),
                  c.documentSide < 0 ? L"" : GetTextFileFilter(c.documentSide));
        EXPECT_EQ(std::wstring(o->GetDefExtFile()), GetTextFileExtension(c.fileSide));
        EXPECT_EQ(std::wstring(o->GetDefFilterFile()), GetTextFileFilter(c.fileSide));
        EXPECT_EQ(static_cast<bool>(o->GetUserCharEncodingTransformer()), c.encoding);
        EXPECT_EQ(static_cast<bool>(o->ProductIdentifierGenerator()), c.ids);
        EXPECT_EQ(o->GetFormatVersion(), c.type == 3 && !c.import ? 214 : -1);
    }
    for (const auto& [type, import] : {std::pair{5u, true},
                                       {9u, false},
                                       {100u, false},
                                       {0u, true},
                                       {10u, false},
                                       {107u, true}}) {
        testkit::AssertReports reports;
        EXPECT_FALSE(CreateTemplateConvData(type, import, -1)) << type;
        EXPECT_EQ(reports.Count("(part != nullptr)"), 1u);
    }
}

TEST(FormatPartsTest, StepExportProtocol)
{
    ConvDataExportSTEP step(214);
    EXPECT_EQ(step.title, 1796u);
    EXPECT_EQ(step.GetFormatVersion(), 214);
    EXPECT_TRUE(step.IsNeedExportGUID());
    step.SetFormatVersion(203);
    EXPECT_EQ(step.title, 1791u);
    EXPECT_FALSE(step.IsNeedExportGUID());
    step.SetFormatVersion(242);
    EXPECT_EQ(step.title, 1797u);

    testkit::AssertReports reports;
    ConvDataExportSTEP unknown(210);
    EXPECT_EQ(reports.Count("(false)"), 1u);
    EXPECT_EQ(unknown.title, 0u);
    EXPECT_EQ(unknown.GetFormatVersion(), 210);
    EXPECT_TRUE(unknown.IsNeedExportGUID());
    step.SetFormatVersion(5);
    EXPECT_EQ(step.title, 1797u);
    EXPECT_EQ(step.GetFormatVersion(), 5);
}

TEST(FormatPartsTest, PerFormatAnswers)
{
    const auto sat = CreateTemplateConvData(conv_SAT, true, -1);
    EXPECT_NE(sat->GetUserCharEncodingTransformer(), sat->GetUserCharEncodingTransformer());
    EXPECT_TRUE(sat->IsConvertBodyToComp());

    const auto geomixExport = CreateTemplateConvData(conv_Geomix, false, -1);
    EXPECT_TRUE(geomixExport->IsNeedExportGUID());
    EXPECT_TRUE(geomixExport->IsNeedExportLabelObjs());
    EXPECT_FALSE(geomixExport->IsConvertBodyToComp());
    EXPECT_TRUE(CreateTemplateConvData(conv_Geomix, true, -1)->ImportMeshesWithTopology());
    EXPECT_FALSE(CreateTemplateConvData(conv_STL, true, -1)->ImportMeshesWithTopology());

    // STEP texts are left to the converter when the host's options say so.
    Opt3DConverters::Options options = Opt3DConverters::GetOptions();
    options.stepWithoutEncoding = true;
    Opt3DConverters::SetOptions(options);
    EXPECT_FALSE(CreateTemplateConvData(conv_STEP, true, -1)->GetUserCharEncodingTransformer());
    options.stepWithoutEncoding = false;
    Opt3DConverters::SetOptions(options);
    EXPECT_TRUE(CreateTemplateConvData(conv_STEP, false, 242)->GetUserCharEncodingTransformer());
}

TEST(FormatPartsTest, CopyOfTheFactoryByLikeness)
{
    const auto step = CreateTemplateConvData(conv_STEP, false, 242);
    step->SetStitchPrecision(0.9);
    const auto like = CreateTemplateConvData(*step);
    EXPECT_EQ(like->GetConvType(), conv_STEP);
    EXPECT_EQ(like->GetConvTransferType(), 1);
    EXPECT_EQ(like->GetFormatVersion(), 242);
    EXPECT_DOUBLE_EQ(like->GetStitchPrecision(), 0.3);
}
