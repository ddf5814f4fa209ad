// Triangulations of bodies in grids named as their faces.
#include <gtest/gtest.h>

#include "geomix/mesh/MbGridMesh.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbSolid.h"

#include <cmath>

namespace {

SPtr<MbSolid> Cylinder()
{
    SPtr<MbSolid> body;
    EXPECT_EQ(ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), 3, 7,
                                                                 MbSNameMaker(1)),
                              body),
              rt_Success);
    return body;
}

std::size_t TriangleCount(const MbGridMesh& mesh)
{
    std::size_t count = 0;
    for (const MbGrid& grid : mesh.grids)
        count += grid.triangles.GetTriangles().size();
    return count;
}

TEST(GridMeshTest, EachFaceGivesAGridOfPointsOnIt)
{
    const SPtr<MbSolid> body = Cylinder();
    const SPtr<const MbGridMesh> mesh = geomix::CalculateGridMesh(*body, 0.01);
    ASSERT_EQ(mesh->grids.size(), body->GetFacesCount());
    for (std::size_t i = 0; i < mesh->grids.size(); ++i) {
        const MbGrid& grid = mesh->grids[i];
        const MbFace& face = *body->GetFace(i);
        EXPECT_EQ(grid.name, face.GetName());
        ASSERT_FALSE(grid.triangles.IsEmpty()) << i;
        const bool planar = face.GetSurface().IsPlanar();
        for (const MbCartPoint3D& p : grid.triangles.GetPoints()) {
            if (planar)
                EXPECT_TRUE(std::abs(p.z) < 1e-7 || std::abs(p.z - 7) < 1e-7) << i;
            else
                EXPECT_NEAR(std::hypot(p.x, p.y), 3, 1e-7) << i;
        }
    }
    MbCube box;
    mesh->AddGabaritTo(box);
    EXPECT_NEAR(box.GetMax().z, 7, 1e-7);
}

TEST(GridMeshTest, AFinerToleranceGivesMoreTrianglesAndTheSameBodyTheSameMesh)
{
    const SPtr<MbSolid> body = Cylinder();
    const SPtr<const MbGridMesh> coarse = geomix::CalculateGridMesh(*body, 0.1);
    const SPtr<const MbGridMesh> fine = geomix::CalculateGridMesh(*body, 0.001);
    EXPECT_GT(TriangleCount(*fine), TriangleCount(*coarse));
    EXPECT_EQ(geomix::CalculateGridMesh(*body, 0.1).get(), coarse.get());
    EXPECT_NE(geomix::CalculateGridMesh(*Cylinder(), 0.1).get(), coarse.get());
}

} // namespace
