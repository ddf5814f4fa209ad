#include "diagkit/Assert.h"
#include "diagkit/TimeLogger.h"

#include <gtest/gtest.h>

namespace {

TEST(Assert, RecordsExpressionPathLineAndLibraryAndGoesOn)
{
    debug::ClearRecordedAsserts();
    const int line = __LINE__ + 1;
    const bool ok = VX_ASSERT(1 == 2);
    EXPECT_FALSE(ok);
    auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(1 == 2)");
    EXPECT_NE(reports[0].sourcePath.find("AssertTest.cpp"), std::string::npos);
    EXPECT_EQ(reports[0].line, line);
    EXPECT_EQ(reports[0].library, "diagkit_tests");
}

TEST(Assert, TrueConditionsAndSkippedAssertsRecordNothing)
{
    debug::ClearRecordedAsserts();
    EXPECT_TRUE(VX_ASSERT(true));
    debug::SetSkipAsserts(true);
    EXPECT_FALSE(VX_ASSERT(0));
    debug::SetSkipAsserts(false);
    EXPECT_TRUE(debug::RecordedAsserts().empty());
}

TEST(Assert, AGivenTextIsReportedInPlaceOfTheExpression)
{
    debug::ClearRecordedAsserts();
    const int* document = nullptr;
    EXPECT_FALSE(VX_ASSERT_AS(document, "(m_document != __null)"));
    EXPECT_TRUE(VX_ASSERT_AS(&document, "(never)"));
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(m_document != __null)");
}

struct SamplePoint
{
    static constexpr std::string_view name = "Sample_POI";
    static constexpr std::wstring_view description = L"sample";
};

TEST(TimeLogger, TracerRecordsStartAndEndOnlyWithATestManager)
{
    using namespace vx3d::tests::timelogger;
    TstPOIDefinition<SamplePoint> point(types::String(L"Undo"));
    {
        utility::CPoiTracer tracer(point);
    } // no manager yet: nothing to record into
    TestManager* manager = GetTestManagerExtern(true);
    ASSERT_NE(manager, nullptr);
    manager->Clear();
    RegisterTestPointOfInterest(point);
    {
        utility::CPoiTracer tracer(point);
    }
    auto records = manager->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Sample_POI");
    EXPECT_EQ(records[0].edge, PoiRecord::Edge::Start);
    EXPECT_EQ(records[1].edge, PoiRecord::Edge::End);
    EXPECT_EQ(std::get<types::String>(records[1].parameter), L"Undo");
    EXPECT_EQ(manager->Definitions().back(), "Sample_POI");
}

} // namespace
