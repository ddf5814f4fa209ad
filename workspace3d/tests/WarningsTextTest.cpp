#include "workspace3d/Dialogs/Utils.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/AssertReports.h"
#include "textbank/ResourceLoader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kModule[] = L"workspace3d_tests.warnings";
constexpr unsigned kThinWall = 1;     // a text without a closing full stop
constexpr unsigned kFacesRemoved = 2; // a text with one
constexpr unsigned kUnknown = 99;     // no text in the module

class WarningsTextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        GetResourceLoader().RegisterModule(
            kModule, std::size(kModule) - 1,
            [](ResourceNameMap& ids) {
                ids[{L"IDS_THIN_WALL", 0}] = kThinWall;
                ids[{L"IDS_FACES_REMOVED", 0}] = kFacesRemoved;
            },
            [](ResourceTextMap& texts) {
                texts[{L"IDS_THIN_WALL", 0}] = L"Thin wall";
                texts[{L"IDS_FACES_REMOVED", 0}] = L"Faces removed.";
            });
    }
    static void TearDownTestSuite()
    {
        GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1);
    }

    static WarningsArray Warnings(const std::vector<unsigned>& ids)
    {
        WarningsArray warnings;
        for (unsigned id : ids)
            warnings.AddWarning(id, ResourceModuleHandle(kModule));
        return warnings;
    }

    // A part object of the document standing in for a built feature with these warnings.
    PartObject& Built(unsigned defaultObject, std::vector<unsigned> codes)
    {
        PartObject& object = *m_document->GetModel().GetPart().GetDefaultObject(defaultObject);
        object.SetBuildResult(0, std::move(codes));
        return object;
    }

    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
};

TEST_F(WarningsTextTest, WarningsAreAppendedAfterTheName)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* before;
        std::vector<unsigned> ids;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Extrusion:1",
         L"",
         {kThinWall, kFacesRemoved},
         L"Extrusion:1 - Thin wall. Faces removed. "},
        {L"", L"", {kThinWall, kFacesRemoved}, L"Thin wall. Faces removed. "},
        {L"Cut:2", L"Before. ", {kThinWall}, L"Before. Cut:2 - Thin wall. "},
        {L"Shell:1", L"", {kUnknown}, L"Shell:1 - 99. "},
        {L"Fillet:1", L"", {}, L"Fillet:1 - "},
        {L"", L"", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.expected)));
        old::string text(c.before);
        dialogs::utils::GetWarningsText(c.name, text, Warnings(c.ids));
        EXPECT_EQ(text.str(), c.expected);
    }
}

TEST_F(WarningsTextTest, FeaturesGiveTheirNamesAndEachWarningOnce)
{
    PartObject& plane = Built(0, {7, 7});
    PartObject& axis = Built(3, {});
    PartObject& origin = Built(6, {9, 7, 9});
    const std::wstring planeName(plane.GetFeatureName());
    const std::wstring originName(origin.GetFeatureName());

    struct Case
    {
        const char* name;
        std::vector<IfFeature*> features;
        bool expected;
        std::wstring text;
    };
    const Case cases[] = {
        {"two with warnings",
         {&plane, &axis, &origin},
         true,
         planeName + L" - 7. " + originName + L" - 9. 7. "},
        {"none with warnings", {&axis}, false, L""},
        {"no features", {}, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FDPArray<IfFeature> features;
        for (IfFeature* feature : c.features)
            features.Add(feature);
        old::string text(L"left from before");
        EXPECT_EQ(dialogs::utils::GetFeaturesWarningsText(features, text), c.expected);
        EXPECT_EQ(text.str(), c.text);
    }
}

TEST_F(WarningsTextTest, ANullFeatureIsReportedAndSkipped)
{
    testkit::AssertReports reports;
    PartObject& plane = Built(0, {5});
    FDPArray<IfFeature> features;
    features.Add(nullptr);
    features.Add(&plane);

    old::string text;
    EXPECT_TRUE(dialogs::utils::GetFeaturesWarningsText(features, text));
    EXPECT_EQ(text.str(), std::wstring(plane.GetFeatureName()) + L" - 5. ");
    EXPECT_EQ(reports.Count("(obj)"), 1u) << reports.Describe();
}

} // namespace
