#include "testkit/AssertReports.h"
#include "testkit/PoiRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(AssertReports, StartsEmptyAndFindsReportsByExpression)
{
    VX_ASSERT(false); // left over from an earlier test
    testkit::AssertReports reports;
    EXPECT_EQ(reports.Count(), 0u);
    EXPECT_FALSE(reports.Last());

    VX_ASSERT(1 == 2);
    const int line = __LINE__ + 1;
    VX_ASSERT(0);
    VX_ASSERT(1 == 2);

    EXPECT_EQ(reports.Count(), 3u);
    EXPECT_EQ(reports.Count("(1 == 2)"), 2u);
    ASSERT_EQ(reports.WithExpression("(0)").size(), 1u);
    EXPECT_EQ(reports.WithExpression("(0)")[0].line, line);
    EXPECT_EQ(reports.Last()->expression, "(1 == 2)");
    EXPECT_NE(reports.Describe().find("(0) at "), std::string::npos);

    reports.Clear();
    EXPECT_EQ(reports.Count(), 0u);
}

struct ReadPoint
{
    static constexpr std::string_view name = "Read_POI";
    static constexpr std::wstring_view description = L"read";
};
struct WritePoint
{
    static constexpr std::string_view name = "Write_POI";
    static constexpr std::wstring_view description = L"write";
};

TEST(PoiRecords, RecordsTracersFromCreationOnAndSelectsByName)
{
    using namespace vx3d::tests::timelogger;
    const TstPOIDefinition<ReadPoint> read;
    const TstPOIDefinition<WritePoint> write(std::int64_t{3});
    {
        utility::CPoiTracer earlier(read);
    }

    testkit::PoiRecords records;
    EXPECT_TRUE(records.All().empty());
    RegisterTestPointOfInterest(read);
    {
        utility::CPoiTracer outer(read);
        utility::CPoiTracer inner(write);
    }

    EXPECT_TRUE(records.IsDefined("Read_POI"));
    EXPECT_FALSE(records.IsDefined("Write_POI"));
    ASSERT_EQ(records.All().size(), 4u);
    const auto writes = records.Of("Write_POI");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].edge, PoiRecord::Edge::Start);
    EXPECT_EQ(writes[1].edge, PoiRecord::Edge::End);
    EXPECT_EQ(std::get<std::int64_t>(writes[1].parameter), 3);
    EXPECT_EQ(records.All().back().name, "Read_POI"); // the outer point ends last
}

} // namespace
