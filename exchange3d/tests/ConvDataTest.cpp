// The option object of a conversion: its defaults, permissions, header strings, names and copies.
#include "exchange3d/ConvData.h"
#include "exchange3d/AutoExportConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/Math.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace converters;

namespace {
std::unique_ptr<ConvData> StepExport()
{
    return CreateTemplateConvData(conv_STEP, false, 214);
}

class CountingScale : public IScaleRequestor
{
public:
    double RequestScale(double) override { return 1.0; }
};
} // namespace

TEST(ConvDataTest, FreshObjectHasTheConstructorDefaults)
{
    const auto o = StepExport();
    std::vector<bool> permissions;
    o->GetIoPermissions(permissions);
    EXPECT_EQ(permissions, std::vector<bool>(38, true));
    EXPECT_EQ(o->GetFormatVersion(), 214);
    EXPECT_TRUE(o->IsFileAscii());
    EXPECT_TRUE(o->IsOutOnlySurfaces());
    EXPECT_TRUE(o->ExportComponentsSeparately());
    double precision = 0;
    EXPECT_TRUE(o->EnableAutoStitch(precision));
    EXPECT_DOUBLE_EQ(precision, 0.3);
    EXPECT_DOUBLE_EQ(o->LengthUnitsFactor(), 1.0);
    EXPECT_EQ(o->GetImportedDesignationTextRepresentation(), tf_GeometryOnly);
    EXPECT_EQ(o->GetAnnotationTextRepresentation(), tf_TextOnly);
    const MbStepData step = o->TesselationParameters();
    EXPECT_EQ(step.stepType, ist_SpaceStep);
    EXPECT_DOUBLE_EQ(step.sag, Math::visualSag);
    EXPECT_DOUBLE_EQ(step.angle, Math::deviateSag);
    EXPECT_DOUBLE_EQ(step.length, 10000000000.0);
    EXPECT_EQ(step.maxCount, 0u);
    EXPECT_FALSE(o->ImportInstanceAttributes());
    EXPECT_TRUE(o->GetCreateComponentsFiles());
    EXPECT_TRUE(o->GetSaveResultDocument());
    EXPECT_EQ(o->GetDocumentConvData().GetLengthUnits(), ModelDocumentConvData::Mm);
    EXPECT_FALSE(o->CanShowMessages());
}

TEST(ConvDataTest, ClearingThenSettingOnePermissionLeavesExactlyOne)
{
    auto o = StepExport();
    o->ClearIoPermissions();
    o->SetIoPermission(iop_wAttributes, true);
    std::vector<bool> permissions;
    o->GetIoPermissions(permissions);
    ASSERT_EQ(permissions.size(), 38u);
    EXPECT_EQ(std::count(permissions.begin(), permissions.end(), true), 1);
    EXPECT_TRUE(permissions[19]);
}

// A permission of 38 or more is reported and touches nothing outside the list.
TEST(ConvDataTest, PermissionOutsideTheListIsReportedAndIgnored)
{
    for (const int permission : {38, 39, 1000, -1}) {
        auto o = StepExport();
        testkit::AssertReports reports;
        o->ClearIoPermissions();
        o->SetIoPermission(static_cast<MbeIOPermiss>(permission), true);
        EXPECT_FALSE(o->GetIoPermission(static_cast<MbeIOPermiss>(permission))) << permission;
        std::vector<bool> permissions;
        o->GetIoPermissions(permissions);
        EXPECT_EQ(permissions, std::vector<bool>(38, false)) << permission;
        if (permission >= 38) {
            EXPECT_EQ(reports.Count("(permission < iop_END)"), 2u) << reports.Describe();
        }
    }
}

TEST(ConvDataTest, PropertyStringsKeepEveryCharacter)
{
    auto o = StepExport();
    const std::wstring author = L"Ивановская Яна, Müller";
    o->SetPropertyString(cs_STEPAuthor, old::string(author));
    old::string wide;
    ASSERT_TRUE(o->GetPropertyString(cs_STEPAuthor, wide));
    EXPECT_EQ(wide.str(), author);

    // The narrow forms are UTF-8 whatever the process locale is.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    std::string narrow;
    EXPECT_TRUE(o->GetPropertyString(cs_STEPAuthor, narrow));
    o->SetPropertyString(cs_STEPComment, std::string("\xD1\x8F"));
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(narrow, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD1\x81\xD0\xBA\xD0\xB0"
                      "\xD1\x8F \xD0\xAF\xD0\xBD\xD0\xB0, M\xC3\xBCller");
    ASSERT_TRUE(o->GetPropertyString(cs_STEPComment, wide));
    EXPECT_EQ(wide.str(), L"я");
}

TEST(ConvDataTest, UnsetPropertyStringAnswersFalse)
{
    const auto o = StepExport();
    std::string narrow = "kept";
    EXPECT_FALSE(o->GetPropertyString(cs_STEPAuthor, narrow));
    EXPECT_EQ(narrow, "");
    old::string wide(L"kept");
    EXPECT_FALSE(o->GetPropertyString(cs_STEPAuthor, wide));
    EXPECT_EQ(wide.str(), L"kept");
}

TEST(ConvDataTest, FileNameFromTheDocumentNameReplacesOnlyTheFileExtension)
{
    const struct
    {
        const wchar_t* document;
        const wchar_t* expected;
    } cases[] = {
        {L"/models/gear.vxp", L"/models/gear.stp"},
        {L"/models/rev.2/gear", L"/models/rev.2/gear.stp"},
        {L"/models/rev.2/gear.v1.vxp", L"/models/rev.2/gear.v1.stp"},
        {L"gear", L"gear.stp"},
        {L"", L"/old/name.stp"},
    };
    for (const auto& c : cases) {
        auto o = StepExport();
        o->SetFileName(L"/old/name.stp");
        o->SetDocName(c.document);
        o->SetFileNameByDocName();
        EXPECT_EQ(o->WideFileName(), c.expected) << o->WideFileName();
    }
    auto o = StepExport();
    const std::wstring longName = L"/models/" + std::wstring(400, L'a') + L".vxp";
    o->SetDocName(longName.c_str());
    o->SetFileNameByDocName();
    EXPECT_EQ(o->WideFileName(), L"/models/" + std::wstring(400, L'a') + L".stp");
}

TEST(ConvDataTest, RemoveFileExtensionCutsInsideTheFileName)
{
    const struct
    {
        std::wstring name;
        std::wstring expected;
    } cases[] = {{L"/a/b.c", L"/a/b"}, {L"/a.d/b", L"/a.d/b"}, {L"b.c.d", L"b.c"}, {L"b", L"b"}};
    for (auto c : cases)
        EXPECT_EQ(std::wstring(utils::RemoveFileExtension(c.name.data())), c.expected);
    EXPECT_EQ(utils::RemoveFileExtension(nullptr), nullptr);
}

TEST(ConvDataTest, CopyCarriesOptionsButNotRequestersOrNames)
{
    auto source = CreateTemplateConvData(conv_STEP, true, -1);
    auto target = CreateTemplateConvData(conv_STEP, true, -1);
    SPtr<IScaleRequestor> sourceScale(new CountingScale);
    SPtr<IScaleRequestor> targetScale(new CountingScale);
    source->SetScaleRequestor(sourceScale);
    target->SetScaleRequestor(targetScale);
    source->ClearIoPermissions();
    source->SetPropertyString(cs_STEPOrganization, old::string(L"Org"));
    source->SetStitchPrecision(0.7);
    source->SetPropertyMapFilePath("/maps/m.xml");
    source->SetPropertyMap({{L"Src", {L"name", {}}}});
    source->SetSymbolsToReplace({{5, L"ab"}});
    source->SetFileName(L"/in/source.stp");
    source->GetDocumentConvData().SetLengthUnits(ModelDocumentConvData::Meter);

    target->CopyFrom(*source);
    EXPECT_FALSE(target->GetIoPermission(iop_rSolid));
    old::string org;
    EXPECT_TRUE(target->GetPropertyString(cs_STEPOrganization, org));
    EXPECT_DOUBLE_EQ(target->GetStitchPrecision(), 0.7);
    EXPECT_EQ(target->GetPropertyMapFilePath(), "/maps/m.xml");
    EXPECT_EQ(target->GetPropertyMap(), source->GetPropertyMap());
    EXPECT_EQ(target->GetSymbolsToReplace(), source->GetSymbolsToReplace());
    EXPECT_EQ(target->GetDocumentConvData().GetLengthUnits(), ModelDocumentConvData::Meter);
    EXPECT_EQ(target->GetScaleRequester(), targetScale);
    EXPECT_EQ(target->WideFileName(), L"");

    auto self = CreateTemplateConvData(conv_STEP, true, -1);
    self->SetPropertyString(cs_STEPAuthor, old::string(L"A"));
    self->CopyFrom(*self);
    old::string author;
    EXPECT_TRUE(self->GetPropertyString(cs_STEPAuthor, author));
    EXPECT_EQ(author.str(), L"A");
}

TEST(ConvDataTest, RequesterSetterKeepsOneReference)
{
    auto o = StepExport();
    SPtr<IScaleRequestor> scale(new CountingScale);
    o->SetScaleRequestor(scale);
    EXPECT_EQ(scale->GetUseCount(), 2);
    o->SetScaleRequestor(scale);
    EXPECT_EQ(scale->GetUseCount(), 2);
    o->SetScaleRequestor(nullptr);
    EXPECT_EQ(scale->GetUseCount(), 1);
}

TEST(ConvDataTest, UnitDelimiterAndSuitableTypes)
{
    EXPECT_DOUBLE_EQ(UnitDelimiter(ModelDocumentConvData::Mm), 1.0);
    EXPECT_DOUBLE_EQ(UnitDelimiter(ModelDocumentConvData::Cm), 10.0);
    EXPECT_DOUBLE_EQ(UnitDelimiter(ModelDocumentConvData::Dm), 100.0);
    EXPECT_DOUBLE_EQ(UnitDelimiter(ModelDocumentConvData::Meter), 1000.0);
    testkit::AssertReports reports;
    EXPECT_DOUBLE_EQ(UnitDelimiter(static_cast<ModelDocumentConvData::MbeModelLengthUnits>(7)),
                     1.0);
    EXPECT_EQ(reports.Count("(false)"), 1u);

    for (unsigned type = 1; type <= 9; ++type)
        EXPECT_TRUE(IsSuitableConvType(static_cast<D3DocumentConvType>(type)));
    reports.Clear();
    EXPECT_FALSE(IsSuitableConvType(conv_None));
    EXPECT_EQ(reports.Count("(false)"), 1u);
}

TEST(ConvDataTest, GuidsNeedTheAttributesPermission)
{
    auto jt = CreateTemplateConvData(conv_JT, false, -1);
    EXPECT_TRUE(jt->IsNeedExportGUID());
    jt->SetIoPermission(iop_wAttributes, false);
    EXPECT_FALSE(jt->IsNeedExportGUID());
}
