#include "ProfileShapes.h"

#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/topology/MbVertex.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace geomix::test;

constexpr SimpleName plateId = 100;
constexpr SimpleName holeId = 200;
constexpr SimpleName cutId = 300;

struct NameOrder
{
    bool operator()(const MbName& a, const MbName& b) const { return MbNameMaker::NameLess(a, b); }
};
using NameSet = std::set<MbName, NameOrder>;

struct ItemNames
{
    NameSet faces;
    NameSet edges;
    NameSet vertices;
};

// The names of the body's items; fails the test when two items share one.
ItemNames NamesOf(const MbSolid& solid)
{
    ItemNames names;
    std::vector<const MbFace*> faces;
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbVertex*> vertices;
    solid.GetFaces(faces);
    solid.GetEdges(edges);
    solid.GetVertices(vertices);
    for (const MbFace* face : faces)
        EXPECT_TRUE(names.faces.insert(face->GetName()).second) << face->GetName().ToString();
    for (const MbCurveEdge* edge : edges)
        EXPECT_TRUE(names.edges.insert(edge->GetName()).second) << edge->GetName().ToString();
    for (const MbVertex* vertex : vertices)
        EXPECT_TRUE(names.vertices.insert(vertex->GetName()).second)
            << vertex->GetName().ToString();
    return names;
}

// The contour's outline at height `from`, extruded up to `to`.
SPtr<MbSolid> Extrude(const std::vector<Point2>& outline, SimpleName firstSegment, double from,
                      double to, SimpleName main)
{
    const MbPlacement3D place(MbCartPoint3D(0, 0, from));
    MbPlanarProfile profile(place);
    AddContour(profile, Polygon(place, outline), firstSegment);
    SPtr<MbSolid> body;
    EXPECT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), to - from, 0, MbSNameMaker(main), body),
              rt_Success);
    return body;
}

SPtr<MbSolid> Drill(double x, double y, double radius, double from, double to, SimpleName main)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Circle(MbPlacement3D(), x, y, radius), 11);
    SPtr<MbSolid> body;
    EXPECT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), to, -from, MbSNameMaker(main), body),
              rt_Success);
    return body;
}

SPtr<MbSolid> Cut(const SPtr<MbSolid>& body, const SPtr<MbSolid>& tool, SimpleName main)
{
    SPtr<MbSolid> result;
    EXPECT_EQ(BooleanSolid(*body, *tool, MbBooleanKind::subtract, MbSNameMaker(main), result),
              rt_Success);
    return result;
}

// A 100 x 50 plate of the given thickness with a through hole, as a part rebuild makes it.
SPtr<MbSolid> PlateWithHole(double thickness, double holeRadius)
{
    const SPtr<MbSolid> plate =
        Extrude({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 1, 0, thickness, plateId);
    return Cut(plate, Drill(30, 25, holeRadius, -1, thickness + 1, holeId), cutId);
}

TEST(Naming, FacesOfASweepAreNamedAfterWhatMadeThem)
{
    const SPtr<MbSolid> part = PlateWithHole(20, 5);
    const MbSNameMaker plate(plateId), hole(holeId);
    EXPECT_EQ(part->GetFacesCount(), 7u);
    for (SimpleName segment = 1; segment <= 4; ++segment)
        EXPECT_NE(part->FindFaceByName(plate.MakeFaceName(segment, MbItemRole::lateralFace)),
                  nullptr);
    EXPECT_NE(part->FindFaceByName(plate.MakeFaceName(1, MbItemRole::startFace)), nullptr);
    EXPECT_NE(part->FindFaceByName(plate.MakeFaceName(1, MbItemRole::endFace)), nullptr);
    EXPECT_NE(part->FindFaceByName(hole.MakeFaceName(11, MbItemRole::lateralFace)), nullptr);
}

TEST(Naming, NamesAreUniqueAndSurviveAChangeOfDepthAndRadius)
{
    const ItemNames before = NamesOf(*PlateWithHole(20, 5));
    for (const auto& [thickness, radius] : {std::pair{35.0, 5.0}, std::pair{20.0, 8.0}}) {
        const ItemNames after = NamesOf(*PlateWithHole(thickness, radius));
        EXPECT_EQ(after.faces, before.faces) << thickness << " " << radius;
        EXPECT_EQ(after.edges, before.edges) << thickness << " " << radius;
        EXPECT_EQ(after.vertices, before.vertices) << thickness << " " << radius;
    }
}

// Slots across the plate's top split its top face into pieces.
SPtr<MbSolid> SlottedPlate(double thickness)
{
    SPtr<MbSolid> part = PlateWithHole(thickness, 5);
    for (const auto& [x0, x1, id] : {std::tuple{45.0, 55.0, 400u}, std::tuple{70.0, 80.0, 500u}})
        part = Cut(
            part,
            Extrude({{x0, -1}, {x1, -1}, {x1, 51}, {x0, 51}}, 21, thickness - 5, thickness + 1, id),
            id + 1);
    return part;
}

TEST(Naming, PiecesOfASplitFaceGetTheFirstFreeCutIndices)
{
    const SPtr<MbSolid> part = SlottedPlate(20);
    const MbName top = MbSNameMaker(plateId).MakeFaceName(1, MbItemRole::endFace);
    const MbFace* pieces[] = {part->FindFaceByName(top),
                              part->FindFaceByName(MbNameMaker::MakeCutName(top, 1)),
                              part->FindFaceByName(MbNameMaker::MakeCutName(top, 2))};
    // Ordered by position: the piece left of both slots keeps the name, the piece between them
    // kept the cut index of the first split, the right one took the next free index.
    const std::pair<double, double> spans[] = {{0, 45}, {55, 70}, {80, 100}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(pieces[i], nullptr) << i;
        std::vector<const MbCurveEdge*> edges;
        pieces[i]->GetEdges(edges);
        for (const MbCurveEdge* edge : edges) {
            EXPECT_GE(edge->GetBegVertex()->GetCartPoint().x, spans[i].first - 1e-9) << i;
            EXPECT_LE(edge->GetBegVertex()->GetCartPoint().x, spans[i].second + 1e-9) << i;
        }
    }
    EXPECT_EQ(NamesOf(*part).faces.size(), part->GetFacesCount());
}

TEST(Naming, SplitFacesKeepTheirNamesWhenTheDepthChanges)
{
    const ItemNames before = NamesOf(*SlottedPlate(20));
    const ItemNames after = NamesOf(*SlottedPlate(30));
    EXPECT_EQ(after.faces, before.faces);
    EXPECT_EQ(after.edges, before.edges);
    EXPECT_EQ(after.vertices, before.vertices);
}

TEST(Naming, FaceSharedByBothOperandsOfAUnionTakesTheFirstOperandsName)
{
    SPtr<MbSolid> first, second, united;
    ASSERT_EQ(
        ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(), 10, 10, 10, MbSNameMaker(1)),
                        first),
        rt_Success);
    ASSERT_EQ(ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(MbCartPoint3D(5, 5, 0)),
                                                           10, 10, 10, MbSNameMaker(2)),
                              second),
              rt_Success);
    ASSERT_EQ(BooleanSolid(*first, *second, MbBooleanKind::unite, MbSNameMaker(3), united),
              rt_Success);
    const ItemNames names = NamesOf(*united);
    EXPECT_EQ(names.faces.size(), united->GetFacesCount());
    for (const MbName& name : names.faces)
        EXPECT_NE(name.GetMainName(), 3u) << name.ToString();
}

TEST(MbNameMaker, PredictedNameFindsTheItem)
{
    const SPtr<MbTopologyItem> proxy = MbNameMaker::CreateTopologyProxy();
    MbNameMaker(42).MakeName(7, *proxy);
    EXPECT_EQ(proxy->GetName(), (MbName{42, 7}));
    EXPECT_EQ(MbSNameMaker().GetMainName(), MbName::noId);
}

TEST(MbNameMaker, EdgeNameDoesNotDependOnTheOrderOfItsFaces)
{
    const MbNameMaker maker(5);
    const MbName a = maker.MakeFaceName(1, MbItemRole::lateralFace);
    const MbName b = maker.MakeFaceName(2, MbItemRole::lateralFace);
    EXPECT_EQ(MbNameMaker::MakeEdgeName(a, &b), MbNameMaker::MakeEdgeName(b, &a));
    EXPECT_FALSE(MbNameMaker::MakeEdgeName(a, &b) == MbNameMaker::MakeEdgeName(a, nullptr));
    EXPECT_EQ(MbNameMaker::MakeVertexName({&a, &b}), MbNameMaker::MakeVertexName({&b, &a}));
}

TEST(MbSNameMaker, SegmentWithoutASimpleNameIsNamedByItsPosition)
{
    MbSNameMaker maker(1);
    maker.SetSimpleNames({70, 80});
    EXPECT_EQ(maker.GetSimpleName(1), 80u);
    EXPECT_EQ(maker.GetSimpleName(2), 3u);
}
} // namespace
