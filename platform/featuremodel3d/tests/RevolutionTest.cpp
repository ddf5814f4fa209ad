#include "PartFixture.h"

#include "partmodel3d/BuildErrors.h"

#include <numbers>

using namespace model;
using revolution::Direction;

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

// Profiles in the plane ZX (its X axis is the model's Z, its Y the model's X) turned about
// the Z axis, so a sketch point (u, v) is at height u and radius v.
class Revolved : public PartFixture
{
protected:
    SPtr<PartObject> Revolve(const std::vector<SketchSegment>& profile,
                             revolution::Parameters parameters)
    {
        const SPtr<PartObject> sketch = AddSketch(profile, PlaneZX());
        parameters.profiles = {ReferenceTo(*sketch)};
        parameters.axis = ReferenceTo(*GetPartObject(Top().GetDefaultObject(5)));
        return Add(revolution::kind, revolution::MakeRecord(parameters));
    }

    MbPlacement3D PlaneZX()
    {
        return *GetPartObject(Top().GetDefaultObject(1))
                    ->GetRecord()
                    .GetAs<MbPlacement3D>("placement");
    }
};

TEST_F(Revolved, RingMatchesItsClosedForm)
{
    // Radii 10 to 25, heights 0 to 30.
    const double a = 10.0, b = 25.0, h = 30.0;
    const struct
    {
        Direction direction;
        double side1, side2;
        double turned; // degrees
    } cases[] = {
        {Direction::forward, 360, 0, 360},
        {Direction::forward, 90, 0, 90},
        {Direction::reverse, 0, 120, 120},
        {Direction::both, 30, 45, 75},
        // The middle plane's angle is the whole sweep, half on each side.
        {Direction::middlePlane, 60, 0, 60},
    };
    for (const auto& c : cases) {
        revolution::Parameters parameters;
        parameters.direction = c.direction;
        parameters.sides[0].angle = c.side1;
        parameters.sides[1].angle = c.side2;
        const SPtr<PartObject> ring = Revolve(Rectangle(0, a, h, b), parameters);
        ASSERT_EQ(ring->GetObjectError(), builderr::None) << c.turned;
        const double fraction = c.turned / 360.0;
        const double volume = fraction * pi * (b * b - a * a) * h;
        const double caps = c.turned < 360 ? 2.0 * (b - a) * h : 0.0;
        const double area = fraction * (2.0 * pi * (b * b - a * a) + 2.0 * pi * (a + b) * h) + caps;
        const InertiaProperties mass = Mass(*ring->GetResult().item);
        EXPECT_NEAR(mass.volume / volume, 1.0, 1e-9) << c.turned;
        EXPECT_NEAR(mass.area / area, 1.0, 1e-9) << c.turned;
    }
}

TEST_F(Revolved, HalfDiscOnTheAxisMakesASphere)
{
    const double r = 12.0;
    // A half disc whose diameter lies on the axis.
    const SPtr<PartObject> sphere = Revolve(
        {SketchSegment::Arc(1, {0, 0}, r, 0, 180), SketchSegment::Line(2, {-r, 0}, {r, 0})}, {});
    ASSERT_EQ(sphere->GetObjectError(), builderr::None);
    const InertiaProperties mass = Mass(*sphere->GetResult().item);
    EXPECT_NEAR(mass.volume / (4.0 / 3.0 * pi * r * r * r), 1.0, 1e-9);
    EXPECT_NEAR(mass.area / (4.0 * pi * r * r), 1.0, 1e-9);
}

TEST_F(Revolved, CutTurnsAGrooveIntoABody)
{
    const double r = 20.0, h = 40.0;
    // A cylinder turned from a rectangle on the axis, then a 2 x 3 groove at radius 20.
    Revolve(Rectangle(0, 0, h, r), {});
    revolution::Parameters groove;
    groove.resultType = revolution::ResultType::cut;
    const SPtr<PartObject> cut = Revolve(Rectangle(10, 18, 13, 22), groove);
    ASSERT_EQ(cut->GetObjectError(), builderr::None);
    EXPECT_EQ(cut->GetObjType(), revolution::cutType);
    const double volume = pi * r * r * h - pi * (r * r - 18.0 * 18.0) * 3.0;
    EXPECT_NEAR(Mass(*Body()).volume / volume, 1.0, 1e-9);
}

TEST_F(Revolved, AxisMustBeAnObjectBeforeIt)
{
    const SPtr<PartObject> sketch = AddSketch(Rectangle(0, 10, 5, 20), PlaneZX());
    revolution::Parameters parameters;
    parameters.profiles = {ReferenceTo(*sketch)};
    parameters.axis = {MbName{999}, otype::Unknown, {}};
    EXPECT_EQ(Add(revolution::kind, revolution::MakeRecord(parameters))->GetObjectError(),
              builderr::MissingReference);
}
