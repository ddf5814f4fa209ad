#include "ProfileShapes.h"

#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/RevolutionSolid.h"
#include "geomix/operations/SheetSolid.h"

#include <gtest/gtest.h>

#include <ostream>

#include <numbers>

namespace {

using namespace geomix::test;

// A profile that makes no section: the operations refuse it with its reason and hand out no
// body, whatever the caller held before.
struct DefectCase
{
    const char* name;
    std::vector<std::vector<Point2>> contours;
    bool lastContourOpen;
    MbResultType expected;
};

// Test lists show the case by its name, not as raw bytes.
void PrintTo(const DefectCase& c, std::ostream* os) { *os << c.name; }

MbPlanarProfile ProfileOf(const DefectCase& c)
{
    MbPlanarProfile profile{MbPlacement3D()};
    for (std::size_t i = 0; i < c.contours.size(); ++i) {
        const bool open = c.lastContourOpen && i + 1 == c.contours.size();
        AddContour(profile, Polygon(MbPlacement3D(), c.contours[i], !open),
                   static_cast<SimpleName>(10 * i + 1));
    }
    return profile;
}

class ProfileDefect : public testing::TestWithParam<DefectCase>
{
protected:
    static SPtr<MbSolid> Held()
    {
        SPtr<MbSolid> held;
        MbPlanarProfile square{MbPlacement3D()};
        AddContour(square, Rectangle(MbPlacement3D(), 0, 0, 1, 1), 1);
        EXPECT_EQ(SheetSolid(square, MbSNameMaker(1), held), rt_Success);
        return held;
    }
};

TEST_P(ProfileDefect, ExtrusionFailsWithItsReasonAndNoBody)
{
    SPtr<MbSolid> result = Held();
    EXPECT_EQ(
        ExtrusionSolid(ProfileOf(GetParam()), MbVector3D(0, 0, 1), 5, 0, MbSNameMaker(1), result),
        GetParam().expected);
    EXPECT_FALSE(result);
}

TEST_P(ProfileDefect, RevolutionAndSheetFailTheSameWay)
{
    SPtr<MbSolid> result = Held();
    const MbAxis3D axis(MbCartPoint3D(-100, 0, 0), MbVector3D(0, 1, 0));
    EXPECT_EQ(RevolutionSolid(ProfileOf(GetParam()), axis, 1.0, MbSNameMaker(1), result),
              GetParam().expected);
    EXPECT_FALSE(result);
    result = Held();
    EXPECT_EQ(SheetSolid(ProfileOf(GetParam()), MbSNameMaker(1), result), GetParam().expected);
    EXPECT_FALSE(result);
}

const std::vector<Point2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

INSTANTIATE_TEST_SUITE_P(
    Defects, ProfileDefect,
    testing::Values(
        DefectCase{"open", {square}, true, rt_OpenContour},
        DefectCase{
            "openBesideClosed", {square, {{20, 0}, {30, 0}, {30, 10}}}, true, rt_OpenContour},
        DefectCase{"bowTie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, false, rt_SelfIntersection},
        DefectCase{
            "crossing", {square, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}, false, rt_SelfIntersection},
        DefectCase{"touching",
                   {square, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}},
                   false,
                   rt_SelfIntersection},
        DefectCase{"noContour", {}, false, rt_ParameterError}),
    [](const testing::TestParamInfo<DefectCase>& info) { return info.param.name; });

TEST(MbPlanarProfile, ContourOffThePlaneIsNotPlanar)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(MbCartPoint3D(0, 0, 1)), 0, 0, 5, 5), 1);
    SPtr<MbSolid> result;
    EXPECT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), 5, 0, MbSNameMaker(1), result),
              rt_NotPlanar);
    EXPECT_FALSE(result);
}

TEST(MbPlanarProfile, IslandInAHoleIsARegionOfItsOwn)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), 0, 0, 30, 30), 1);
    AddContour(profile, Rectangle(MbPlacement3D(), 5, 5, 25, 25), 11);
    AddContour(profile, Rectangle(MbPlacement3D(), 10, 10, 20, 20), 21);
    SPtr<MbSolid> sheet;
    ASSERT_EQ(SheetSolid(profile, MbSNameMaker(1), sheet), rt_Success);
    EXPECT_EQ(sheet->GetFacesCount(), 2u);
}

struct BadSweepCase
{
    const char* name;
    MbVector3D direction;
    double forward;
    double backward;
};

// Test lists show the case by its name, not as raw bytes.
void PrintTo(const BadSweepCase& c, std::ostream* os) { *os << c.name; }

class BadExtrusion : public testing::TestWithParam<BadSweepCase>
{
};

TEST_P(BadExtrusion, IsAParameterError)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), 0, 0, 5, 5), 1);
    SPtr<MbSolid> result;
    const BadSweepCase& c = GetParam();
    EXPECT_EQ(ExtrusionSolid(profile, c.direction, c.forward, c.backward, MbSNameMaker(1), result),
              rt_ParameterError);
    EXPECT_FALSE(result);
}

INSTANTIATE_TEST_SUITE_P(Values, BadExtrusion,
                         testing::Values(BadSweepCase{"noDepth", MbVector3D(0, 0, 1), 0, 0},
                                         BadSweepCase{"negativeDepth", MbVector3D(0, 0, 1), 5, -1},
                                         BadSweepCase{"noDirection", MbVector3D(0, 0, 0), 5, 0},
                                         BadSweepCase{"alongThePlane", MbVector3D(1, 1, 0), 5, 0}),
                         [](const testing::TestParamInfo<BadSweepCase>& info) {
                             return info.param.name;
                         });

TEST(RevolutionSolid, AxisAcrossTheProfileIsRefused)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), -5, 0, 5, 5), 1);
    SPtr<MbSolid> result;
    EXPECT_EQ(RevolutionSolid(profile, MbAxis3D(MbCartPoint3D(), MbVector3D(0, 1, 0)),
                              std::numbers::pi, MbSNameMaker(1), result),
              rt_SelfIntersection);
    EXPECT_FALSE(result);
}

TEST(RevolutionSolid, AngleOutsideOneTurnIsAParameterError)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), 1, 0, 5, 5), 1);
    const MbAxis3D axis(MbCartPoint3D(), MbVector3D(0, 1, 0));
    SPtr<MbSolid> result;
    EXPECT_EQ(RevolutionSolid(profile, axis, 0.0, MbSNameMaker(1), result), rt_ParameterError);
    EXPECT_EQ(RevolutionSolid(profile, axis, 7.0, MbSNameMaker(1), result), rt_ParameterError);
    EXPECT_FALSE(result);
}

} // namespace
