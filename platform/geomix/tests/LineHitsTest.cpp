#include "geomix/operations/LineHits.h"

#include "TestSolids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::size_t Count(const std::vector<MbLineHit>& hits, MbLineHit::Kind kind)
{
    std::size_t n = 0;
    for (const MbLineHit& hit : hits)
        n += hit.kind == kind ? 1 : 0;
    return n;
}

const MbLineHit* FindFirst(const std::vector<MbLineHit>& hits, MbLineHit::Kind kind)
{
    for (const MbLineHit& hit : hits)
        if (hit.kind == kind)
            return &hit;
    return nullptr;
}

} // namespace

TEST(LineHits, FacesCrossedEdgesAndVerticesWithinTheAperture)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    std::vector<MbLineHit> hits;
    // Down through the middle of the top: top and bottom faces, nothing else.
    ASSERT_EQ(LineHits(*box, {5, 10, 100}, {0, 0, -1}, 0.1, hits), rt_Success);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].nearT + hits[1].nearT, 170.0, 1e-6);
    EXPECT_EQ(Count(hits, MbLineHit::Kind::face), 2u);

    // Just inside the x = 0 side: the two edges along y at top and bottom come within 0.05.
    ASSERT_EQ(LineHits(*box, {0.05, 10, 100}, {0, 0, -1}, 0.1, hits), rt_Success);
    EXPECT_EQ(Count(hits, MbLineHit::Kind::face), 2u);
    ASSERT_EQ(Count(hits, MbLineHit::Kind::edge), 2u);
    EXPECT_EQ(Count(hits, MbLineHit::Kind::vertex), 0u);
    const MbLineHit* edge = FindFirst(hits, MbLineHit::Kind::edge);
    EXPECT_NEAR(edge->distance, 0.05, 1e-6);
    EXPECT_NEAR(edge->nearT, edge->farT, 1e-9);

    // A smaller aperture lets the edges go.
    ASSERT_EQ(LineHits(*box, {0.05, 10, 100}, {0, 0, -1}, 0.01, hits), rt_Success);
    EXPECT_EQ(Count(hits, MbLineHit::Kind::edge), 0u);
}

TEST(LineHits, AnEdgeSeenEndOnSpansItsLength)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    std::vector<MbLineHit> hits;
    ASSERT_EQ(LineHits(*box, {0, 0, 100}, {0, 0, -1}, 0.01, hits), rt_Success);
    EXPECT_EQ(Count(hits, MbLineHit::Kind::vertex), 2u);
    bool vertical = false;
    for (const MbLineHit& hit : hits)
        if (hit.kind == MbLineHit::Kind::edge && hit.farT - hit.nearT > 29.0) {
            vertical = true;
            EXPECT_NEAR(hit.nearT, 70.0, 1e-6);
            EXPECT_NEAR(hit.farT, 100.0, 1e-6);
        }
    EXPECT_TRUE(vertical);
}

TEST(LineHits, ACylinderWallCrossedTwiceIsOneFaceFromNearToFar)
{
    SPtr<MbSolid> cylinder;
    ASSERT_EQ(ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), 3, 7,
                                                                MbSNameMaker(SimpleName(9))),
                              cylinder),
              rt_Success);
    std::vector<MbLineHit> hits;
    ASSERT_EQ(LineHits(*cylinder, {-50, 0, 3.5}, {1, 0, 0}, 0.0, hits), rt_Success);
    ASSERT_EQ(Count(hits, MbLineHit::Kind::face), 1u);
    EXPECT_NEAR(hits[0].nearT, 47.0, 1e-6);
    EXPECT_NEAR(hits[0].farT, 53.0, 1e-6);
}

TEST(LineHits, MissesAndBadLinesListNothing)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    std::vector<MbLineHit> hits{MbLineHit{}};
    EXPECT_EQ(LineHits(*box, {50, 50, 100}, {0, 0, -1}, 1.0, hits), rt_Success);
    EXPECT_TRUE(hits.empty());
    hits.push_back({});
    EXPECT_EQ(LineHits(*box, {5, 10, 100}, {0, 0, 0}, 1.0, hits), rt_ParameterError);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(LineHits(*box, {5, 10, NAN}, {0, 0, -1}, 1.0, hits), rt_ParameterError);
    EXPECT_EQ(LineHits(*box, {5, 10, 100}, {0, 0, -1}, NAN, hits), rt_ParameterError);
}

TEST(LineHits, NearestPointOfABodyToALineThatMissesIt)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    MbCartPoint3D point;
    double t = 0.0;
    // Passes 5 beyond the x = 10 side, level with the top.
    ASSERT_TRUE(LineNearestPoint(*box, {15, 10, 100}, {0, 0, -1}, point, t));
    EXPECT_NEAR(point.x, 10.0, 1e-6);
    EXPECT_NEAR(point.y, 10.0, 1e-6);
    EXPECT_NEAR(t, 70.0, 1e-6);
    EXPECT_FALSE(LineNearestPoint(*box, {15, 10, 100}, {0, 0, 0}, point, t));
}

TEST(LineHits, FacesOnlyLeavesEdgesAndVerticesOut)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    std::vector<MbLineHit> hits;
    ASSERT_EQ(LineFaceHits(*box, {0, 0, 100}, {0, 0, -1}, hits), rt_Success);
    for (const MbLineHit& hit : hits)
        EXPECT_EQ(hit.kind, MbLineHit::Kind::face);
}
