// Fillet, chamfer and shell of a block against hand arithmetic, their names from history and
// their failures on sizes no body can have.
#include "TestSolids.h"

#include "geomix/operations/EdgeBlendSolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/HoleSolid.h"
#include "geomix/operations/SweepSolid.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "ProfileShapes.h"
#include "geomix/operations/ShellSolid.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace {

constexpr double a = 10.0, b = 20.0, c = 30.0; // the block's sizes along X, Y, Z
const MbSNameMaker block(1);
const MbSNameMaker operation(2);

MbName Lateral(SimpleName side)
{
    return block.MakeFaceName(side, MbItemRole::lateralFace);
}
const MbName top = block.MakeFaceName(1, MbItemRole::endFace);

// The edge between two faces of the body.
MbName EdgeBetween(const MbSolid& solid, const MbName& f1, const MbName& f2)
{
    std::vector<const MbCurveEdge*> edges;
    solid.GetEdges(edges);
    for (const MbCurveEdge* edge : edges) {
        const MbName& p = edge->GetFacePlus()->GetName();
        const MbName& m = edge->GetFaceMinus()->GetName();
        if ((p == f1 && m == f2) || (p == f2 && m == f1))
            return edge->GetName();
    }
    ADD_FAILURE() << "no such edge";
    return {};
}

// The vertical edge of the -Y side and the +X side: length c.
MbName VerticalEdge(const MbSolid& solid)
{
    return EdgeBetween(solid, Lateral(1), Lateral(2));
}

void ExpectNear(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected));
}

TEST(FilletSolid, BlockEdgeLosesTheCornerOfItsRadius)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    for (const double r : {1.0, 2.5}) {
        SPtr<MbSolid> result;
        std::vector<MbPieceOrigin> origins;
        ASSERT_EQ(FilletSolid(*box, {{VerticalEdge(*box), r}}, operation, result, origins),
                  rt_Success);
        ExpectNear(VolumeOf(*result), a * b * c - (1.0 - std::numbers::pi / 4.0) * r * r * c);
        // The trimmed sides keep their names, the round face is named after its edge.
        EXPECT_NE(result->FindFaceByName(Lateral(1)), nullptr);
        EXPECT_NE(result->FindFaceByName(Lateral(2)), nullptr);
        EXPECT_NE(result->FindFaceByName(operation.MakeFaceName(VerticalEdge(*box).Hash(),
                                                                MbItemRole::blendFace)),
                  nullptr);
        ASSERT_EQ(origins.size(), 1u);
        EXPECT_EQ(origins[0].first, std::vector<std::size_t>{0});
    }
}

TEST(FilletSolid, ChordGivesTheRadiusOfItsAngle)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    const double chord = 2.0;
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    ASSERT_EQ(FilletSolid(*box, {{VerticalEdge(*box), chord, true}}, operation, result, origins),
              rt_Success);
    const double r = chord / std::sqrt(2.0); // c / (2 sin 45 degrees)
    ExpectNear(VolumeOf(*result), a * b * c - (1.0 - std::numbers::pi / 4.0) * r * r * c);
}

TEST(ChamferSolid, BlockEdgeLosesTheTriangleOfItsDistances)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    const MbName edge = VerticalEdge(*box);
    ASSERT_EQ(ChamferSolid(*box, {{edge, Lateral(1), 1.0, 3.0}}, operation, result, origins),
              rt_Success);
    ExpectNear(VolumeOf(*result), a * b * c - 1.0 * 3.0 * c / 2.0);
    EXPECT_NE(result->FindFaceByName(operation.MakeFaceName(edge.Hash(), MbItemRole::blendFace)),
              nullptr);
}

TEST(ShellSolid, BlockWithOneOpeningKeepsItsWalls)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    const double t = 1.5;
    MbShellParams params;
    params.openings = {top};
    params.thickness = t;
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    ASSERT_EQ(ShellSolid(*box, params, operation, result, origins), rt_Success);
    ExpectNear(VolumeOf(*result), a * b * c - (a - 2 * t) * (b - 2 * t) * (c - t));
    // Five outer faces keep their names, five inner ones are named after them.
    EXPECT_EQ(result->GetFacesCount(), 11u); // and the ring round the opening
    EXPECT_EQ(result->FindFaceByName(top), nullptr);
    for (SimpleName side = 1; side <= 4; ++side) {
        EXPECT_NE(result->FindFaceByName(Lateral(side)), nullptr) << side;
        EXPECT_NE(result->FindFaceByName(
                      operation.MakeFaceName(Lateral(side).Hash(), MbItemRole::offsetFace)),
                  nullptr)
            << side;
    }
    std::set<std::uint32_t> names;
    for (std::size_t i = 0; i < result->GetFacesCount(); ++i)
        names.insert(result->GetFace(i)->GetName().Hash());
    EXPECT_EQ(names.size(), result->GetFacesCount());
}

TEST(ShellSolid, WithoutOpeningsTheBlockIsHollowedInside)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    for (const bool outward : {false, true}) {
        MbShellParams params;
        params.thickness = 1.0;
        params.outward = outward;
        SPtr<MbSolid> result;
        std::vector<MbPieceOrigin> origins;
        ASSERT_EQ(ShellSolid(*box, params, operation, result, origins), rt_Success);
        ExpectNear(VolumeOf(*result), outward ? (a + 2) * (b + 2) * (c + 2) - a * b * c
                                              : a * b * c - (a - 2) * (b - 2) * (c - 2));
        EXPECT_EQ(result->GetFacesCount(), 12u);
        for (SimpleName side = 1; side <= 4; ++side) {
            EXPECT_NE(result->FindFaceByName(Lateral(side)), nullptr);
            EXPECT_NE(result->FindFaceByName(
                          operation.MakeFaceName(Lateral(side).Hash(), MbItemRole::offsetFace)),
                      nullptr);
        }
    }
}

TEST(ShellSolid, FaceOfItsOwnThickness)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    MbShellParams params;
    params.openings = {top};
    params.thickness = 1.0;
    params.faceThickness = {{Lateral(1), 2.0}}; // the -Y side
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    ASSERT_EQ(ShellSolid(*box, params, operation, result, origins), rt_Success);
    ExpectNear(VolumeOf(*result), a * b * c - (a - 2.0) * (b - 3.0) * (c - 1.0));
}

TEST(LocalOperations, SizesThatMakeNoBodyFailWithoutOne)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    const MbName edge = VerticalEdge(*box);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double value;
        MbResultType expected;
    };
    for (const Case& item : {Case{nan, rt_ParameterError}, Case{inf, rt_ParameterError},
                             Case{-inf, rt_ParameterError}, Case{0.0, rt_ParameterError},
                             Case{-1.0, rt_ParameterError}, Case{1e8, rt_ParameterError},
                             Case{15.0, rt_Error}}) {
        SPtr<MbSolid> result;
        std::vector<MbPieceOrigin> origins;
        EXPECT_EQ(FilletSolid(*box, {{edge, item.value}}, operation, result, origins),
                  item.expected)
            << "fillet " << item.value;
        EXPECT_FALSE(result);
        EXPECT_EQ(ChamferSolid(*box, {{edge, Lateral(1), item.value, 1.0}}, operation, result,
                               origins),
                  item.expected)
            << "chamfer " << item.value;
        EXPECT_FALSE(result);
        MbShellParams params;
        params.openings = {top};
        params.thickness = item.value;
        EXPECT_EQ(ShellSolid(*box, params, operation, result, origins), item.expected)
            << "shell " << item.value;
        EXPECT_FALSE(result);
        EXPECT_TRUE(origins.empty());
    }
}

TEST(LocalOperations, NamesThatAreNoItemOfTheBodyFail)
{
    const SPtr<MbSolid> box = Box(0, 0, 0, a, b, c, 1);
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    EXPECT_EQ(FilletSolid(*box, {}, operation, result, origins), rt_ParameterError);
    EXPECT_EQ(FilletSolid(*box, {{top, 1.0}}, operation, result, origins), rt_ParameterError);
    // The chamfer's face must be one of its edge's.
    EXPECT_EQ(ChamferSolid(*box, {{VerticalEdge(*box), top, 1.0, 1.0}}, operation, result,
                           origins),
              rt_ParameterError);
    MbShellParams params;
    params.openings = {VerticalEdge(*box)};
    params.thickness = 1.0;
    EXPECT_EQ(ShellSolid(*box, params, operation, result, origins), rt_ParameterError);
}

} // namespace

namespace {

TEST(HoleSolid, SectionsThatTurnIntoNoHoleFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MbPlacement3D place;
    const MbHoleSection good{{{0, 0}, {3, 0}, {3, -10}, {0, -10}}, {}};
    SPtr<MbSolid> result;
    ASSERT_EQ(HoleSolid({{good, place}}, operation, result), rt_Success);
    ExpectNear(VolumeOf(*result), std::numbers::pi * 9.0 * 10.0);
    const MbHoleSection bad[] = {
        {{{0, 0}, {3, 0}}, {}},                           // too few points
        {{{1, 0}, {3, 0}, {3, -10}, {0, -10}}, {}},       // starts off the axis
        {{{0, 0}, {-3, 0}, {-3, -10}, {0, -10}}, {}},     // the axis' other side
        {{{0, 0}, {3, 0}, {3, nan}, {0, -10}}, {}},       // NaN
        {{{0, 0}, {3, 0}, {3, 0}, {0, -10}}, {}},         // a segment of no length
        {{{0, 0}, {3, 0}, {3, -10}, {0, -12}}, {{0, -10}}}, // an arc off its circle
    };
    for (const MbHoleSection& section : bad) {
        EXPECT_EQ(HoleSolid({{section, place}}, operation, result), rt_ParameterError);
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(HoleSolid({}, operation, result), rt_ParameterError);
}

} // namespace

namespace {

using namespace geomix::test;

// A path 30 long along X, then a quarter of a circle of radius 20 turning towards Y.
struct Path
{
    MbLineSegment3D straight{{0, 0, 0}, {30, 0, 0}};
    MbArc3D bend{MbPlacement3D(MbCartPoint3D(30, 20, 0)), 20.0, -std::numbers::pi / 2, 0.0};
    double Length() const { return 30.0 + std::numbers::pi / 2 * 20.0; }
};

TEST(PipeSolid, RingAlongAPathTakesItsLength)
{
    const Path path;
    const MbSNameMaker pipe(3);
    for (const double inner : {0.0, 2.0}) {
        SPtr<MbSolid> result;
        ASSERT_EQ(PipeSolid({&path.straight, &path.bend}, 6.0, inner, pipe, result), rt_Success);
        ExpectNear(VolumeOf(*result),
                   std::numbers::pi * (9.0 - inner * inner / 4.0) * path.Length());
        EXPECT_NE(result->FindFaceByName(pipe.MakeFaceName(1, MbItemRole::startFace)), nullptr);
        EXPECT_NE(result->FindFaceByName(pipe.MakeFaceName(1, MbItemRole::endFace)), nullptr);
        EXPECT_EQ(result->FindFaceByName(pipe.MakeFaceName(2, MbItemRole::lateralFace)) != nullptr,
                  inner > 0.0);
    }
}

TEST(SweepSolid, SquareAlongAPathTakesItsLength)
{
    const Path path;
    MbPlanarProfile square{MbPlacement3D().InitYZ(MbCartPoint3D(), MbVector3D(0, 1, 0),
                                                  MbVector3D(1, 0, 0))};
    AddContour(square, Rectangle(square.GetPlacement(), -2, -2, 2, 2), 1);
    const MbSNameMaker sweep(4);
    SPtr<MbSolid> result;
    ASSERT_EQ(SweepSolid(square, {&path.straight, &path.bend}, MbSweepMotion::keepAngle, sweep,
                         result),
              rt_Success);
    ExpectNear(VolumeOf(*result), 16.0 * path.Length());
    for (SimpleName segment = 1; segment <= 4; ++segment)
        EXPECT_NE(result->FindFaceByName(sweep.MakeFaceName(segment, MbItemRole::lateralFace)),
                  nullptr);
}

TEST(SweepSolid, PathsAndSizesThatMakeNoBodyFail)
{
    const Path path;
    const MbLineSegment3D away{{100, 0, 0}, {110, 0, 0}}; // does not meet the straight piece
    SPtr<MbSolid> result;
    EXPECT_EQ(PipeSolid({}, 6.0, 0.0, operation, result), rt_ParameterError);
    EXPECT_EQ(PipeSolid({&path.straight, &away}, 6.0, 0.0, operation, result), rt_ParameterError);
    for (const double outer : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e9})
        EXPECT_EQ(PipeSolid({&path.straight}, outer, 0.0, operation, result), rt_ParameterError);
    EXPECT_EQ(PipeSolid({&path.straight}, 6.0, 6.0, operation, result), rt_ParameterError);
    EXPECT_EQ(PipeSolid({&path.straight}, 6.0, -1.0, operation, result), rt_ParameterError);
    EXPECT_FALSE(result);
}

} // namespace

namespace {

TEST(ThinWall, ABandOfTheOutlineIsExtruded)
{
    struct Case
    {
        double outside, inside;
        MbResultType expected;
        double area; // of the band round a 10 x 6 rectangle
    };
    const Case cases[] = {
        {1.0, 0.0, rt_Success, 12.0 * 8.0 - 60.0},
        {0.0, 1.0, rt_Success, 60.0 - 8.0 * 4.0},
        {0.5, 0.5, rt_Success, 11.0 * 7.0 - 9.0 * 5.0},
        {0.0, 4.0, rt_ParameterError, 0.0}, // the wall closes the rectangle up
        {0.0, 0.0, rt_ParameterError, 0.0},
        {-1.0, 0.0, rt_ParameterError, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0, rt_ParameterError, 0.0},
    };
    for (const Case& item : cases) {
        MbPlanarProfile profile{MbPlacement3D()};
        AddContour(profile, Rectangle(profile.GetPlacement(), 0, 0, 10, 6), 1);
        profile.SetThinWall(MbThinWall{item.outside, item.inside});
        SPtr<MbSolid> result;
        ASSERT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), 5.0, 0.0, operation, result),
                  item.expected)
            << item.outside << " " << item.inside;
        if (item.expected != rt_Success)
            continue;
        ExpectNear(VolumeOf(*result), item.area * 5.0);
        // Outer and inner walls named after the segment, the inner ones apart.
        for (SimpleName segment = 1; segment <= 4; ++segment)
            for (const SimpleName name : {segment, segment + MbThinWall::innerName})
                EXPECT_NE(result->FindFaceByName(
                              operation.MakeFaceName(name, MbItemRole::lateralFace)),
                          nullptr)
                    << name;
    }
}

} // namespace
