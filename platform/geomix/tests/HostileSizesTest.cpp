// Sizes, angles and placements no body can be made of: NaN, infinities, nothing, negatives,
// sizes below the kernel's tolerance and beyond the model extent. Each operation refuses them
// as a parameter error and hands out no body, whatever its caller held before.
#include "ProfileShapes.h"

#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/RevolutionSolid.h"
#include "geomix/operations/SheetSolid.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using namespace geomix::test;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Every hostile value, for a size; the ones that are no coordinate, for a coordinate; the ones
// that are no number, for the component of a direction.
const std::vector<double> sizes{nan, inf, -inf, 0.0, -1.0, 1e-9, 1e8, 1e300};
const std::vector<double> coordinates{nan, inf, -inf, 1e8, 1e300};
const std::vector<double> components{nan, inf, -inf};
const std::vector<double> infinities{inf, -inf};

MbPlanarProfile Square(const MbPlacement3D& place = MbPlacement3D(), double corner = 0.0)
{
    MbPlanarProfile profile{place};
    AddContour(profile, Rectangle(place, corner, 0, 5, 5), 1);
    return profile;
}

MbPlacement3D WithOriginX(double x)
{
    return MbPlacement3D(MbCartPoint3D(x, 0, 0));
}

// The global system with its Y axis tilted out of the XY plane by the value; Z follows.
MbPlacement3D WithTiltedY(double component)
{
    MbPlacement3D place;
    place.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 1, component), false);
    return place;
}

using Operation = std::function<MbResultType(double value, SPtr<MbSolid>& result)>;

struct Slot
{
    const char* what;
    const std::vector<double>& values;
    Operation operation;
};

MbResultType MakeBox(const MbPlacement3D& place, double x, double y, double z,
                     SPtr<MbSolid>& result)
{
    return ElementarySolid(MbElementarySolidParams::Box(place, x, y, z, MbSNameMaker(1)), result);
}

MbResultType MakeCylinder(const MbPlacement3D& place, double radius, double height,
                          SPtr<MbSolid>& result)
{
    return ElementarySolid(
        MbElementarySolidParams::Cylinder(place, radius, height, MbSNameMaker(1)), result);
}

MbResultType Extrude(const MbPlanarProfile& profile, const MbVector3D& direction, double forward,
                     double backward, SPtr<MbSolid>& result)
{
    return ExtrusionSolid(profile, direction, forward, backward, MbSNameMaker(1), result);
}

MbResultType Revolve(const MbAxis3D& axis, double angle, SPtr<MbSolid>& result)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Rectangle(MbPlacement3D(), 1, 0, 5, 5), 1);
    return RevolutionSolid(profile, axis, angle, MbSNameMaker(1), result);
}

const MbVector3D up(0, 0, 1);

const Slot slots[] = {
    {"box length", sizes, [](double v, auto& r) { return MakeBox({}, v, 1, 1, r); }},
    {"box width", sizes, [](double v, auto& r) { return MakeBox({}, 1, v, 1, r); }},
    {"box height", sizes, [](double v, auto& r) { return MakeBox({}, 1, 1, v, r); }},
    {"box origin", coordinates,
     [](double v, auto& r) { return MakeBox(WithOriginX(v), 1, 1, 1, r); }},
    {"box axis", components, [](double v, auto& r) { return MakeBox(WithTiltedY(v), 1, 1, 1, r); }},
    {"cylinder radius", sizes, [](double v, auto& r) { return MakeCylinder({}, v, 1, r); }},
    {"cylinder height", sizes, [](double v, auto& r) { return MakeCylinder({}, 1, v, r); }},
    {"cylinder origin", coordinates,
     [](double v, auto& r) { return MakeCylinder(WithOriginX(v), 1, 1, r); }},
    {"cylinder axis", components,
     [](double v, auto& r) { return MakeCylinder(WithTiltedY(v), 1, 1, r); }},
    {"extrusion depth", sizes, [](double v, auto& r) { return Extrude(Square(), up, v, 0, r); }},
    {"extrusion depth behind", sizes,
     [](double v, auto& r) { return Extrude(Square(), up, 0, v, r); }},
    {"extrusion second depth", coordinates,
     [](double v, auto& r) { return Extrude(Square(), up, 5, v, r); }},
    {"extrusion direction", components,
     [](double v, auto& r) { return Extrude(Square(), MbVector3D(0, v, 1), 5, 0, r); }},
    {"profile corner", coordinates,
     [](double v, auto& r) { return Extrude(Square({}, v), up, 5, 0, r); }},
    {"profile origin", coordinates,
     [](double v, auto& r) { return Extrude(Square(WithOriginX(v)), up, 5, 0, r); }},
    {"profile axis", components,
     [](double v, auto& r) { return Extrude(Square(WithTiltedY(v)), up, 5, 0, r); }},
    {"profile circle radius", sizes,
     [](double v, auto& r) {
         MbPlanarProfile profile{MbPlacement3D()};
         AddContour(profile, Circle(MbPlacement3D(), 0, 0, v), 1);
         return SheetSolid(profile, MbSNameMaker(1), r);
     }},
    {"revolution angle", sizes,
     [](double v, auto& r) {
         return Revolve(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 1, 0)), v, r);
     }},
    {"revolution axis origin", coordinates,
     [](double v, auto& r) {
         return Revolve(MbAxis3D(MbCartPoint3D(v, 0, 0), MbVector3D(0, 1, 0)), 1.0, r);
     }},
    // An axis takes the Z axis for a direction that is no number (MbAxis3D): infinities remain.
    {"revolution axis direction", infinities,
     [](double v, auto& r) {
         return Revolve(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 1, v)), 1.0, r);
     }},
};

SPtr<MbSolid> Held()
{
    SPtr<MbSolid> held;
    EXPECT_EQ(MakeBox({}, 1, 1, 1, held), rt_Success);
    return held;
}

TEST(HostileSizes, EveryOperationRefusesThemAsAParameterErrorAndMakesNoBody)
{
    for (const Slot& slot : slots) {
        // The slot with a good value builds: the refusals below are the value's doing.
        SPtr<MbSolid> good;
        ASSERT_EQ(slot.operation(1.0, good), rt_Success) << slot.what;
        for (const double value : slot.values) {
            SPtr<MbSolid> result = Held();
            EXPECT_EQ(slot.operation(value, result), rt_ParameterError)
                << slot.what << " " << value;
            EXPECT_FALSE(result) << slot.what << " " << value;
        }
    }
}

} // namespace
