// A sheet through a cloud of points passes through them; too few points, points on one line
// and points outside the model are refused.
#include "geomix/operations/FacePoints.h"
#include "geomix/operations/PointsSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A gentle wave over a 10 x 10 grid of 40 x 40 mm.
std::vector<MbCartPoint3D> Wave()
{
    std::vector<MbCartPoint3D> points;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const double x = 4.0 * i, y = 4.0 * j;
            points.emplace_back(x, y, 2.0 * std::sin(x / 10.0) * std::cos(y / 10.0));
        }
    return points;
}
} // namespace

TEST(PointsSurface, SheetThroughTheCloud)
{
    SPtr<MbSolid> sheet;
    ASSERT_EQ(SurfaceThroughPoints(Wave(), MbSNameMaker(5), sheet), rt_Success);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->IsClosed());
    EXPECT_EQ(sheet->GetFacesCount(), 1u);
    // Every point lies on the face, within the fit's tolerance.
    for (const MbCartPoint3D& point : Wave()) {
        MbCartPoint3D foot;
        MbVector3D normal;
        ASSERT_EQ(FaceNormalAt(*sheet, *sheet->GetFace(0), point, foot, normal), rt_Success);
        EXPECT_LT(foot.DistanceToPoint(point), 1e-3);
    }
}

TEST(PointsSurface, CloudsThatSpanNoSurfaceAreRefused)
{
    const struct
    {
        std::vector<MbCartPoint3D> points;
        MbResultType expected;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}}, rt_ParameterError},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, rt_Empty},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e12, 0, 0}}, rt_ParameterError},
    };
    for (const auto& c : cases) {
        SPtr<MbSolid> sheet;
        EXPECT_EQ(SurfaceThroughPoints(c.points, MbSNameMaker(5), sheet), c.expected);
        EXPECT_FALSE(sheet);
    }
}
