#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/curves/MbLineSegment3D.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

SPtr<const MbCurve3D> Segment(double x0, double y0, double x1, double y1)
{
    return SPtr<const MbCurve3D>(
        new MbLineSegment3D(MbCartPoint3D(x0, y0, 0), MbCartPoint3D(x1, y1, 0)));
}

void ExpectAt(const MbCurve3D& curve, double t, const MbCartPoint3D& expected)
{
    MbCartPoint3D point;
    curve.PointOn(t, point);
    EXPECT_NEAR(point.x, expected.x, 1e-12) << t;
    EXPECT_NEAR(point.y, expected.y, 1e-12) << t;
    EXPECT_NEAR(point.z, expected.z, 1e-12) << t;
}

TEST(MbArc3D, RunsCounterClockwiseAboutItsPlacement)
{
    const MbArc3D arc(MbPlacement3D(MbCartPoint3D(1, 2, 3)), 2.0, 0.0, pi / 2);
    ExpectAt(arc, 0.0, MbCartPoint3D(3, 2, 3));
    ExpectAt(arc, pi / 2, MbCartPoint3D(1, 4, 3));
    EXPECT_NEAR(arc.GetLength(), pi, 1e-12);
    EXPECT_FALSE(arc.IsClosed());
    EXPECT_TRUE(MbArc3D(MbPlacement3D(), 1.0).IsClosed());
}

TEST(MbContour3D, SegmentsInEitherSenseChainUp)
{
    // The first segment runs against the chain and the third one too: both are turned.
    MbContour3D contour;
    contour.AddSegment(Segment(1, 0, 0, 0));
    contour.AddSegment(Segment(1, 0, 1, 1));
    contour.AddSegment(Segment(0, 1, 1, 1));
    contour.AddSegment(Segment(0, 1, 0, 0));
    EXPECT_TRUE(contour.IsSegmentTurned(0));
    EXPECT_FALSE(contour.IsSegmentTurned(1));
    EXPECT_TRUE(contour.IsSegmentTurned(2));
    EXPECT_FALSE(contour.IsSegmentTurned(3));
    EXPECT_TRUE(contour.IsClosed());
    ExpectAt(contour, 0.0, MbCartPoint3D(0, 0, 0));
    ExpectAt(contour, 1.5, MbCartPoint3D(1, 0.5, 0));
    ExpectAt(contour, 2.25, MbCartPoint3D(0.75, 1, 0));
    EXPECT_NEAR(contour.GetLength(), 4.0, 1e-12);
    MbVector3D along;
    contour.FirstDer(2.5, along);
    EXPECT_NEAR(along.x, -1.0, 1e-12);
}

TEST(MbContour3D, GapOrFreeEndIsNotClosed)
{
    MbContour3D gap;
    gap.AddSegment(Segment(0, 0, 1, 0));
    gap.AddSegment(Segment(2, 0, 2, 1));
    EXPECT_FALSE(gap.IsConnected());
    EXPECT_FALSE(gap.IsClosed());

    MbContour3D open;
    open.AddSegment(Segment(0, 0, 1, 0));
    open.AddSegment(Segment(1, 0, 1, 1));
    EXPECT_TRUE(open.IsConnected());
    EXPECT_FALSE(open.IsClosed());
    EXPECT_FALSE(MbContour3D().IsClosed());
}

TEST(MbCurve3D, OnlyALineRunsWithoutEnd)
{
    const MbLine3D line(MbCartPoint3D(1, 2, 3), MbVector3D(0, 0, 2));
    EXPECT_FALSE(line.IsBounded());
    EXPECT_TRUE(line.IsStraight());
    EXPECT_FALSE(line.IsClosed());
    ExpectAt(line, -4.0, MbCartPoint3D(1, 2, -1)); // unit speed along the direction
    ExpectAt(line, line.GetTMax(), MbCartPoint3D(1, 2, 3 + Math::maxLength));
    EXPECT_EQ(MbLine3D(MbCartPoint3D(), MbVector3D()).GetDirection(), MbVector3D(0, 0, 1))
        << "a direction without length";

    const MbLineSegment3D segment(MbCartPoint3D(), MbCartPoint3D(1, 0, 0));
    EXPECT_TRUE(segment.IsBounded());
    EXPECT_TRUE(segment.IsStraight());
    const MbArc3D arc(MbPlacement3D(), 1.0, 0.0, pi);
    EXPECT_TRUE(arc.IsBounded());
    EXPECT_FALSE(arc.IsStraight());
}

TEST(MbRefItem, LastReleaseDeletesAndCountsStartAtZero)
{
    bool deleted = false;
    struct Probe : MbRefItem
    {
        explicit Probe(bool& flag) : deleted(flag) {}
        ~Probe() override { deleted = true; }
        bool& deleted;
    };
    auto* probe = new Probe(deleted);
    EXPECT_EQ(probe->GetUseCount(), 0);
    {
        const SPtr<Probe> first(probe);
        const SPtr<Probe> second = first;
        EXPECT_EQ(probe->GetUseCount(), 2);
    }
    EXPECT_TRUE(deleted);
}

} // namespace
