#include "geomix/operations/OutlineEdges.h"

#include "TestSolids.h"

#include <gtest/gtest.h>

TEST(OutlineEdges, ACylinderWallSeenAcrossItsAxisHasTwoSideLines)
{
    SPtr<MbSolid> cylinder = Cylinder(3, 7, SimpleName(9));
    ASSERT_TRUE(cylinder);
    const MbFace* wall = nullptr;
    const MbFace* top = nullptr;
    for (std::size_t i = 0; i < cylinder->GetFacesCount(); ++i) {
        const MbFace* face = cylinder->GetFace(i);
        (face->GetSurface().IsPlanar() ? top : wall) = face;
    }
    ASSERT_TRUE(wall && top);
    std::vector<SPtr<const MbCurve3D>> outlines;
    ASSERT_EQ(CreateOutlineEdges(*cylinder, *wall, MbVector3D(0, 1, 0), 0, outlines), rt_Success);
    ASSERT_EQ(outlines.size(), 2u);
    for (const auto& line : outlines) {
        EXPECT_NEAR(line->GetLength(), 7.0, 1e-6);
        EXPECT_NEAR(std::abs(line->GetLimitPoint(1).x), 3.0, 1e-6) << "at the sides, x = +-3";
    }
    ASSERT_EQ(CreateOutlineEdges(*cylinder, *top, MbVector3D(0, 0, 1), 0, outlines), rt_Success);
    EXPECT_TRUE(outlines.empty()) << "a plane seen face-on turns nowhere";
    EXPECT_EQ(CreateOutlineEdges(*cylinder, *wall, MbVector3D(), 0, outlines), rt_ParameterError);
}
