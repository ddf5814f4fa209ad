#include "ProfileShapes.h"

#include "geomix/mass/MassInertiaProperties.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/RevolutionSolid.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace geomix::test;
constexpr double pi = std::numbers::pi;
constexpr double relative = 1e-9;

InertiaProperties PropertiesOf(const SPtr<MbSolid>& solid, double density = 1.0)
{
    InertiaProperties properties;
    EXPECT_TRUE(solid && MassInertiaProperties(*solid, density, properties));
    return properties;
}

// A 100 x 50 x 20 box with a vertical through hole at its centre.
struct HoleCase
{
    double diameter;
};

class BoxWithThroughHole : public testing::TestWithParam<HoleCase>
{
protected:
    static double Volume(double d) { return 100.0 * 50.0 * 20.0 - pi * d * d / 4.0 * 20.0; }
    static double Area(double d)
    {
        return 2.0 * (100.0 * 50.0 + 100.0 * 20.0 + 50.0 * 20.0) - 2.0 * pi * d * d / 4.0 +
               pi * d * 20.0;
    }
};

TEST_P(BoxWithThroughHole, PrimitivesCutHaveTheClosedFormVolumeAndArea)
{
    const double d = GetParam().diameter;
    SPtr<MbSolid> box, drill, part;
    ASSERT_EQ(ElementarySolid(
                  MbElementarySolidParams::Box(MbPlacement3D(), 100, 50, 20, MbSNameMaker(1)), box),
              rt_Success);
    ASSERT_EQ(
        ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(MbCartPoint3D(50, 25, -5)),
                                                          d / 2, 30, MbSNameMaker(2)),
                        drill),
        rt_Success);
    ASSERT_EQ(BooleanSolid(*box, *drill, MbBooleanKind::subtract, MbSNameMaker(3), part),
              rt_Success);

    const InertiaProperties p = PropertiesOf(part);
    EXPECT_NEAR(p.volume, Volume(d), Volume(d) * relative);
    EXPECT_NEAR(p.area, Area(d), Area(d) * relative);
    EXPECT_NEAR(p.center.x, 50.0, 1e-9);
    EXPECT_NEAR(p.center.y, 25.0, 1e-9);
    EXPECT_NEAR(p.center.z, 10.0, 1e-9);
}

TEST_P(BoxWithThroughHole, ProfileWithAHoleExtrudedHasTheSameVolumeAndArea)
{
    const double d = GetParam().diameter;
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Circle(MbPlacement3D(), 50, 25, d / 2), 10);
    AddContour(profile, Rectangle(MbPlacement3D(), 0, 0, 100, 50), 1);
    SPtr<MbSolid> part;
    ASSERT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), 20, 0, MbSNameMaker(1), part),
              rt_Success);

    const InertiaProperties p = PropertiesOf(part);
    EXPECT_NEAR(p.volume, Volume(d), Volume(d) * relative);
    EXPECT_NEAR(p.area, Area(d), Area(d) * relative);
}

INSTANTIATE_TEST_SUITE_P(Diameters, BoxWithThroughHole,
                         testing::Values(HoleCase{10.0}, HoleCase{20.0}, HoleCase{4.5}));

// Profiles in the XZ plane turned about Z.
struct RevolvedCase
{
    const char* name;
    std::vector<Point2> corners; // (x, z): x is the distance from the axis
    double angle;
    double volume;
    double area;
};

// Test lists show the case by its name, not as raw bytes.
void PrintTo(const RevolvedCase& c, std::ostream* os) { *os << c.name; }

class RevolvedProfile : public testing::TestWithParam<RevolvedCase>
{
};

TEST_P(RevolvedProfile, MatchesItsClosedForm)
{
    const RevolvedCase& c = GetParam();
    MbPlacement3D xz;
    xz.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    MbPlanarProfile profile(xz);
    AddContour(profile, Polygon(xz, c.corners), 1);
    SPtr<MbSolid> body;
    ASSERT_EQ(RevolutionSolid(profile, MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), c.angle,
                              MbSNameMaker(7), body),
              rt_Success);
    EXPECT_TRUE(body->IsClosed());

    const InertiaProperties p = PropertiesOf(body);
    EXPECT_NEAR(p.volume, c.volume, c.volume * relative);
    EXPECT_NEAR(p.area, c.area, c.area * relative);
}

// Tube: radii 10 and 20, height 30. Cone: radius 10, height 30, slant sqrt(1000).
INSTANTIATE_TEST_SUITE_P(
    Profiles, RevolvedProfile,
    testing::Values(RevolvedCase{"tube",
                                 {{10, 0}, {20, 0}, {20, 30}, {10, 30}},
                                 2 * pi,
                                 pi * 300 * 30,
                                 2 * pi * 30 * 30 + 2 * pi * 300},
                    RevolvedCase{"quarterTube",
                                 {{10, 0}, {20, 0}, {20, 30}, {10, 30}},
                                 pi / 2,
                                 pi * 300 * 30 / 4,
                                 (2 * pi * 30 * 30 + 2 * pi * 300) / 4 + 2 * 10 * 30},
                    RevolvedCase{"cone",
                                 {{0, 0}, {10, 0}, {0, 30}},
                                 2 * pi,
                                 pi * 100 * 30 / 3,
                                 pi * 100 + pi * 10 * std::sqrt(1000.0)}),
    [](const testing::TestParamInfo<RevolvedCase>& info) { return info.param.name; });

TEST(MassInertiaProperties, BoxHasItsCentreAndPrincipalMoments)
{
    SPtr<MbSolid> box;
    ASSERT_EQ(ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(MbCartPoint3D(1, 2, 3)),
                                                           10, 20, 30, MbSNameMaker(1)),
                              box),
              rt_Success);
    const double density = 7.8e-3;
    const InertiaProperties p = PropertiesOf(box, density);
    const double mass = 6000.0 * density;
    EXPECT_NEAR(p.mass, mass, mass * relative);
    EXPECT_NEAR(p.center.x, 6.0, 1e-9);
    EXPECT_NEAR(p.center.y, 12.0, 1e-9);
    EXPECT_NEAR(p.center.z, 18.0, 1e-9);
    std::vector<double> moments(p.moments.begin(), p.moments.end());
    std::sort(moments.begin(), moments.end());
    const std::vector<double> expected{mass * (100 + 400) / 12, mass * (100 + 900) / 12,
                                       mass * (400 + 900) / 12};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(moments[i], expected[i], expected[i] * relative);
}

TEST(MbSolid, GabaritIsTheExactBox)
{
    SPtr<MbSolid> cylinder;
    ASSERT_EQ(
        ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), 5, 12, MbSNameMaker(1)),
                        cylinder),
        rt_Success);
    MbCube box;
    cylinder->AddGabaritTo(box);
    EXPECT_NEAR(box.GetMin().x, -5.0, 1e-7);
    EXPECT_NEAR(box.GetMax().y, 5.0, 1e-7);
    EXPECT_NEAR(box.GetMin().z, 0.0, 1e-7);
    EXPECT_NEAR(box.GetMax().z, 12.0, 1e-7);
}

} // namespace
