#include "ProfileShapes.h"

#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/SheetSolid.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/surfaces/MbPlane.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace geomix::test;

SPtr<MbSolid> Box(const MbPlacement3D& place, double x, double y, double z, SimpleName main)
{
    SPtr<MbSolid> box;
    EXPECT_EQ(
        ElementarySolid(MbElementarySolidParams::Box(place, x, y, z, MbSNameMaker(main)), box),
        rt_Success);
    return box;
}

// The face's outward normal at its surface's (0, 0).
MbVector3D OutwardNormal(const MbFace& face)
{
    MbVector3D normal;
    face.GetSurface().Normal(0.0, 0.0, normal);
    return face.IsSameSense() ? normal : -normal;
}

TEST(MbSolid, BoxHasSixFacesTwelveEdgesEightVertices)
{
    const SPtr<MbSolid> box = Box(MbPlacement3D(), 10, 20, 30, 1);
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbVertex*> vertices;
    box->GetEdges(edges);
    box->GetVertices(vertices);
    EXPECT_EQ(box->GetFacesCount(), 6u);
    EXPECT_EQ(edges.size(), 12u);
    EXPECT_EQ(vertices.size(), 8u);
    EXPECT_TRUE(box->IsClosed());
    EXPECT_FALSE(box->IsMultiSolid());
    EXPECT_EQ(box->GetFace(6), nullptr);
}

TEST(MbFace, BoxFaceHasFourEdgesAndFourNeighboursAcrossThem)
{
    const SPtr<MbSolid> box = Box(MbPlacement3D(), 10, 20, 30, 1);
    for (std::size_t i = 0; i < box->GetFacesCount(); ++i) {
        const MbFace& face = *box->GetFace(i);
        std::vector<const MbCurveEdge*> edges;
        std::vector<const MbFace*> neighbours;
        face.GetEdges(edges);
        face.GetNeighborFaces(neighbours);
        ASSERT_EQ(edges.size(), 4u);
        EXPECT_EQ(neighbours.size(), 4u);
        for (const MbCurveEdge* edge : edges) {
            // One side is this face, the other a neighbour; an edge of a closed body is shared.
            const bool plus = edge->GetFacePlus() == &face;
            EXPECT_TRUE(plus || edge->GetFaceMinus() == &face);
            const MbFace* other = plus ? edge->GetFaceMinus() : edge->GetFacePlus();
            EXPECT_NE(std::find(neighbours.begin(), neighbours.end(), other), neighbours.end());
        }
    }
}

TEST(MbFace, CylinderWallListsItsSeamOnceWithItselfOnBothSides)
{
    SPtr<MbSolid> cylinder;
    ASSERT_EQ(
        ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), 3, 7, MbSNameMaker(1)),
                        cylinder),
        rt_Success);
    ASSERT_EQ(cylinder->GetFacesCount(), 3u);
    EXPECT_TRUE(cylinder->IsClosed());
    const MbFace* wall =
        cylinder->FindFaceByName(MbSNameMaker(1).MakeFaceName(1, MbItemRole::lateralFace));
    ASSERT_NE(wall, nullptr);
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbFace*> neighbours;
    wall->GetEdges(edges);
    wall->GetNeighborFaces(neighbours);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(std::count_if(edges.begin(), edges.end(),
                            [](const MbCurveEdge* edge) { return edge->IsSeam(); }),
              1);
    EXPECT_EQ(neighbours.size(), 2u);
}

TEST(MbFace, NormalsPointOutOfTheBody)
{
    const SPtr<MbSolid> box = Box(MbPlacement3D(), 10, 20, 30, 1);
    const MbCartPoint3D centre(5, 10, 15);
    for (std::size_t i = 0; i < box->GetFacesCount(); ++i) {
        const MbFace& face = *box->GetFace(i);
        ASSERT_TRUE(face.GetSurface().IsPlanar());
        MbCartPoint3D onFace;
        face.GetSurface().PointOn(0.0, 0.0, onFace);
        EXPECT_GT(OutwardNormal(face).Dot(onFace - centre), 0.0);
    }
}

TEST(MbFace, HoleWallRunsAgainstItsCylinder)
{
    const SPtr<MbSolid> plate = Box(MbPlacement3D(), 40, 40, 10, 1);
    SPtr<MbSolid> drill, part;
    ASSERT_EQ(ElementarySolid(MbElementarySolidParams::Cylinder(
                                  MbPlacement3D(MbCartPoint3D(20, 20, -1)), 4, 12, MbSNameMaker(2)),
                              drill),
              rt_Success);
    ASSERT_EQ(BooleanSolid(*plate, *drill, MbBooleanKind::subtract, MbSNameMaker(3), part),
              rt_Success);
    int walls = 0;
    for (std::size_t i = 0; i < part->GetFacesCount(); ++i) {
        const auto* cylinder =
            dynamic_cast<const MbCylinderSurface*>(&part->GetFace(i)->GetSurface());
        if (cylinder == nullptr)
            continue;
        ++walls;
        EXPECT_NEAR(cylinder->GetRadius(), 4.0, 1e-12);
        // The cylinder's own normal points away from its axis; the wall's into the hole.
        EXPECT_FALSE(part->GetFace(i)->IsSameSense());
    }
    EXPECT_EQ(walls, 1);
}

TEST(MbSolid, SheetOfAProfileIsOpenWithBorderEdgesNamedAsSketchEdges)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), 0, 0, 10, 10), 21);
    SPtr<MbSolid> sheet;
    ASSERT_EQ(SheetSolid(profile, MbSNameMaker(5), sheet), rt_Success);
    EXPECT_FALSE(sheet->IsClosed());
    ASSERT_EQ(sheet->GetFacesCount(), 1u);
    EXPECT_NE(dynamic_cast<const MbPlane*>(&sheet->GetFace(0)->GetSurface()), nullptr);
    std::vector<const MbCurveEdge*> edges;
    sheet->GetEdges(edges);
    ASSERT_EQ(edges.size(), 4u);
    for (SimpleName segment = 21; segment <= 24; ++segment) {
        const MbCurveEdge* edge = sheet->FindEdgeByName(MbNameMaker(5).MakeName(segment));
        ASSERT_NE(edge, nullptr) << segment;
        EXPECT_TRUE(edge->IsBoundary());
    }
}

TEST(MbFaceShell, ItemKeptBeyondItsShellKeepsItsNameAndLosesItsLinks)
{
    SPtr<const MbCurveEdge> edge;
    MbName name;
    {
        const SPtr<MbSolid> box = Box(MbPlacement3D(), 1, 1, 1, 1);
        std::vector<const MbCurveEdge*> edges;
        box->GetEdges(edges);
        edge = edges.front();
        name = edge->GetName();
        EXPECT_EQ(edge->GetUseCount(), 2);
    }
    EXPECT_EQ(edge->GetUseCount(), 1);
    EXPECT_EQ(edge->GetName(), name);
    EXPECT_EQ(edge->GetFacePlus(), nullptr);
    EXPECT_EQ(edge->GetBegVertex(), nullptr);
}

} // namespace
