#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/curves/MbContour3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/PolylineKind.h"

#include <limits>
#include <numbers>

namespace {

class PolylinesTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddPolyline(const std::vector<MbCartPoint3D>& points,
                                 const std::vector<double>& radii, bool closed)
    {
        SPtr<PartObject> line = model::curve::CreatePolyline(Names(), points, radii, closed);
        Add(line);
        return line;
    }
    static const MbContour3D* ContourOf(PartObject& object)
    {
        return dynamic_cast<const MbContour3D*>(object.GetResult().geometry.get());
    }
};

constexpr double pi = std::numbers::pi;

TEST_F(PolylinesTest, SquareWithRoundedCorners)
{
    const std::vector<MbCartPoint3D> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const SPtr<PartObject> sharp = AddPolyline(square, {}, true);
    ASSERT_EQ(sharp->GetObjectError(), builderr::None);
    EXPECT_NEAR(ContourOf(*sharp)->GetLength(), 40.0, 1e-12);
    EXPECT_TRUE(ContourOf(*sharp)->IsClosed());

    // Rounding every corner by 2 cuts 4 from each side and adds a whole circle of radius 2.
    const SPtr<PartObject> round = AddPolyline(square, {2, 2, 2, 2}, true);
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    const MbContour3D* contour = ContourOf(*round);
    EXPECT_EQ(contour->GetSegmentsCount(), 8u);
    EXPECT_TRUE(contour->IsClosed());
    EXPECT_NEAR(contour->GetLength(), 40.0 - 16.0 + 2.0 * pi * 2.0, 1e-9);

    // An open line has no corner at its ends; a radius of 5 uses its sides up, 6 does not fit.
    const SPtr<PartObject> open = AddPolyline(square, {9, 5, 5, 9}, false);
    ASSERT_EQ(open->GetObjectError(), builderr::None);
    EXPECT_NEAR(ContourOf(*open)->GetLength(), 5 + pi * 5 + 5, 1e-9);
    EXPECT_EQ(AddPolyline(square, {0, 6, 6, 0}, false)->GetObjectError(), builderr::BadSize);
}

TEST_F(PolylinesTest, HostilePolylinesNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        std::vector<MbCartPoint3D> points;
        std::vector<double> radii;
        bool closed;
        unsigned code;
    } cases[] = {
        {"one point", {{0, 0, 0}}, {}, false, builderr::NotDefined},
        {"two points closed", {{0, 0, 0}, {1, 0, 0}}, {}, true, builderr::NotDefined},
        {"a point twice", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {}, false, builderr::Coincident},
        {"NaN", {{0, 0, 0}, {nan, 0, 0}}, {}, false, builderr::NotFinite},
        {"negative radius", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, -1, 0}, false,
         builderr::BadSize},
        {"radii short", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1}, false, builderr::BadRecord},
        {"turning back", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {0, 0.1, 0}, false,
         builderr::BadSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> line = AddPolyline(c.points, c.radii, c.closed);
        EXPECT_EQ(line->GetObjectError(), c.code);
        EXPECT_EQ(line->GetResult().geometry, nullptr);
    }
}

} // namespace
