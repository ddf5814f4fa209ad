// The curves of built edges: the kernel's own segments and arcs where it has the type, OCCT's
// evaluation elsewhere, each running from the edge's begin vertex to its end vertex.
#include "ProfileShapes.h"

#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/RevolutionSolid.h"
#include "geomix/topology/MbVertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace geomix::test;

constexpr double pi = std::numbers::pi;

std::vector<const MbCurveEdge*> EdgesOf(const MbSolid& solid)
{
    std::vector<const MbCurveEdge*> edges;
    solid.GetEdges(edges);
    return edges;
}

SPtr<MbSolid> Cylinder(double radius, double height)
{
    SPtr<MbSolid> cylinder;
    EXPECT_EQ(ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), radius, height,
                                                                MbSNameMaker(1)),
                              cylinder),
              rt_Success);
    return cylinder;
}

// The curve is bounded and joins the edge's vertices in the edge's sense.
void ExpectRunsBetweenItsVertices(const MbCurveEdge& edge)
{
    ASSERT_TRUE(edge.GetCurve());
    const MbCurve3D& curve = *edge.GetCurve();
    EXPECT_TRUE(curve.IsBounded());
    EXPECT_TRUE(curve.GetLimitPoint(1).IsSame(edge.GetBegVertex()->GetCartPoint(), 1e-7));
    EXPECT_TRUE(curve.GetLimitPoint(2).IsSame(edge.GetEndVertex()->GetCartPoint(), 1e-7));
}

TEST(EdgeCurve, EdgesOfABoxAreSegmentsOfItsSides)
{
    SPtr<MbSolid> box;
    ASSERT_EQ(ElementarySolid(
                  MbElementarySolidParams::Box(MbPlacement3D(), 10, 20, 30, MbSNameMaker(1)), box),
              rt_Success);
    for (const MbCurveEdge* edge : EdgesOf(*box)) {
        ExpectRunsBetweenItsVertices(*edge);
        const auto* segment = dynamic_cast<const MbLineSegment3D*>(edge->GetCurve().get());
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(segment->IsStraight());
        const double length = segment->GetLength();
        EXPECT_TRUE(std::abs(length - 10) < 1e-9 || std::abs(length - 20) < 1e-9 ||
                    std::abs(length - 30) < 1e-9)
            << length;
    }
}

TEST(EdgeCurve, RimsOfACylinderAreFullCirclesAndItsSeamASegment)
{
    const SPtr<MbSolid> cylinder = Cylinder(3, 7);
    int rims = 0, seams = 0;
    for (const MbCurveEdge* edge : EdgesOf(*cylinder)) {
        ExpectRunsBetweenItsVertices(*edge);
        const MbCurve3D& curve = *edge->GetCurve();
        if (edge->IsSeam()) {
            ++seams;
            EXPECT_TRUE(curve.IsStraight());
            EXPECT_NEAR(curve.GetLength(), 7, 1e-9);
            continue;
        }
        ++rims;
        const auto* arc = dynamic_cast<const MbArc3D*>(&curve);
        ASSERT_NE(arc, nullptr);
        EXPECT_FALSE(arc->IsStraight());
        EXPECT_TRUE(arc->IsClosed());
        EXPECT_NEAR(arc->GetRadius(), 3, 1e-12);
        EXPECT_NEAR(arc->GetLength(), 2 * pi * 3, 1e-9);
    }
    EXPECT_EQ(rims, 2);
    EXPECT_EQ(seams, 1);
}

// A cylinder of radius 3 cut by a plane tilted 30 degrees: the cut's rim is an ellipse with
// semi-axes 3 / cos 30 and 3, which the kernel has no type for.
TEST(EdgeCurve, AnEllipticRimIsEvaluatedWithItsLength)
{
    const SPtr<MbSolid> cylinder = Cylinder(3, 20);
    MbPlacement3D tilted(MbCartPoint3D(-20, -20, 10));
    tilted.Rotate(MbAxis3D(MbCartPoint3D(0, 0, 10), MbVector3D(1, 0, 0)), pi / 6);
    SPtr<MbSolid> cutter, cut;
    ASSERT_EQ(
        ElementarySolid(MbElementarySolidParams::Box(tilted, 40, 40, 40, MbSNameMaker(2)), cutter),
        rt_Success);
    ASSERT_EQ(BooleanSolid(*cylinder, *cutter, MbBooleanKind::subtract, MbSNameMaker(3), cut),
              rt_Success);

    const double a = 3 / std::cos(pi / 6), b = 3;
    const double h = (a - b) * (a - b) / ((a + b) * (a + b));
    const double perimeter = pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    int ellipses = 0;
    for (const MbCurveEdge* edge : EdgesOf(*cut)) {
        ExpectRunsBetweenItsVertices(*edge);
        const MbCurve3D& curve = *edge->GetCurve();
        if (dynamic_cast<const MbLineSegment3D*>(&curve) || dynamic_cast<const MbArc3D*>(&curve))
            continue;
        ++ellipses;
        EXPECT_FALSE(curve.IsStraight());
        EXPECT_TRUE(curve.IsClosed());
        EXPECT_NEAR(curve.GetLength(), perimeter, 1e-6);
        MbVector3D tangent;
        curve.FirstDer(curve.GetTMin(), tangent);
        EXPECT_GT(tangent.Length(), 0.0);
    }
    EXPECT_EQ(ellipses, 1);
}

TEST(EdgeCurve, TheApexOfAConeHasNoCurve)
{
    MbPlacement3D xz;
    xz.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    MbPlanarProfile profile(xz);
    AddContour(profile, Polygon(xz, {{0, 0}, {10, 0}, {0, 30}}), 1);
    SPtr<MbSolid> cone;
    ASSERT_EQ(RevolutionSolid(profile, MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), 2 * pi,
                              MbSNameMaker(7), cone),
              rt_Success);
    int poles = 0;
    for (const MbCurveEdge* edge : EdgesOf(*cone)) {
        if (edge->IsPole()) {
            ++poles;
            EXPECT_FALSE(edge->GetCurve());
        } else {
            ExpectRunsBetweenItsVertices(*edge);
        }
    }
    EXPECT_GE(poles, 1);
}

} // namespace
