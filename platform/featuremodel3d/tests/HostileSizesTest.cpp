// Sizes, angles and placements no body can be made of, in the records of every feature kind:
// NaN, infinities, nothing, negatives, sizes below the kernel's tolerance and beyond the model
// extent. Each fails to build with builderr::BadSize and leaves no body.
#include "PartFixture.h"

#include "partmodel3d/BuildErrors.h"

#include <functional>
#include <limits>

using namespace model;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Every hostile value, for a size; those that are no size of one of two sides (which may be 0),
// for one side of two; those that are no coordinate, for a coordinate; those that are no number,
// for the component of a direction.
const std::vector<double> sizes{nan, inf, -inf, 0.0, -1.0, 1e-9, 1e8, 1e300};
const std::vector<double> secondSides{nan, inf, -inf, -1.0, 1e8, 1e300};
const std::vector<double> coordinates{nan, inf, -inf, 1e8, 1e300};
const std::vector<double> components{nan, inf, -inf};

} // namespace

class HostileSizes : public PartFixture
{
protected:
    using Record = std::function<ParamRecord(double value)>;

    struct Slot
    {
        const char* what;
        const std::vector<double>& values;
        Record record;
    };

    void SetUp() override
    {
        const SPtr<PartObject> square = AddSketch(Rectangle(0, 0, 10, 10));
        const MbPlacement3D planeZX = *GetPartObject(Top().GetDefaultObject(1))
                                           ->GetRecord()
                                           .GetAs<MbPlacement3D>("placement");
        const SPtr<PartObject> section = AddSketch(Rectangle(0, 10, 5, 20), planeZX);
        m_square = ReferenceTo(*square);
        m_section = ReferenceTo(*section);
        m_axisZ = ReferenceTo(*GetPartObject(Top().GetDefaultObject(5)));
    }

    ParamRecord Extrusion(extrusion::Direction direction, double side1, double side2) const
    {
        extrusion::Parameters parameters;
        parameters.profiles = {m_square};
        parameters.direction = direction;
        parameters.sides[0].depth = side1;
        parameters.sides[1].depth = side2;
        return extrusion::MakeRecord(parameters);
    }

    ParamRecord Revolution(revolution::Direction direction, double side1, double side2) const
    {
        revolution::Parameters parameters;
        parameters.profiles = {m_section};
        parameters.axis = m_axisZ;
        parameters.direction = direction;
        parameters.sides[0].angle = side1;
        parameters.sides[1].angle = side2;
        return revolution::MakeRecord(parameters);
    }

    static ParamRecord Elementary(const std::function<void(elementary::Parameters&)>& change)
    {
        elementary::Parameters parameters;
        change(parameters);
        return elementary::MakeRecord(parameters);
    }

    // Adds an object of the kind with each value in its record; each must fail by name.
    void ExpectRefused(unsigned kind, const Slot& slot)
    {
        const SPtr<PartObject> good = Add(kind, slot.record(1.0));
        ASSERT_EQ(good->GetObjectError(), builderr::None) << slot.what;
        for (const double value : slot.values) {
            const SPtr<PartObject> object = Add(kind, slot.record(value));
            EXPECT_EQ(object->GetObjectError(), builderr::BadSize) << slot.what << " " << value;
            EXPECT_FALSE(object->GetResult().item) << slot.what << " " << value;
            EXPECT_FALSE(object->GetResult().body) << slot.what << " " << value;
        }
    }

    // The same for a value on each side of a two-sided kind, in each of its directions.
    template <class Direction, class Make>
    void ExpectSidesRefused(unsigned kind, const Make& make)
    {
        const Slot slots[] = {
            {"forward", sizes, [&](double v) { return make(Direction::forward, v, 1); }},
            {"reverse", sizes, [&](double v) { return make(Direction::reverse, 1, v); }},
            {"both, first", secondSides, [&](double v) { return make(Direction::both, v, 1); }},
            {"both, second", secondSides, [&](double v) { return make(Direction::both, 1, v); }},
            {"middle plane", sizes, [&](double v) { return make(Direction::middlePlane, v, 1); }},
        };
        for (const Slot& slot : slots)
            ExpectRefused(kind, slot);
    }

    ObjectRef m_square, m_section, m_axisZ;
};

TEST_F(HostileSizes, ExtrusionDepthsAreRefusedByName)
{
    ExpectSidesRefused<extrusion::Direction>(extrusion::kind,
                                             [&](auto direction, double side1, double side2) {
                                                 return Extrusion(direction, side1, side2);
                                             });
}

TEST_F(HostileSizes, RevolutionAnglesAreRefusedByName)
{
    ExpectSidesRefused<revolution::Direction>(revolution::kind,
                                              [&](auto direction, double side1, double side2) {
                                                  return Revolution(direction, side1, side2);
                                              });
}

TEST_F(HostileSizes, ElementaryBodySizesAndPlacementsAreRefusedByName)
{
    using elementary::Parameters;
    using elementary::SideMode;
    const auto cylinder = [](Parameters& p) { p.bodyType = ElementaryBodyType::cylinder; };
    const Slot slots[] = {
        {"block length", sizes,
         [](double v) { return Elementary([=](Parameters& p) { p.length = v; }); }},
        {"block width", sizes,
         [](double v) { return Elementary([=](Parameters& p) { p.width = v; }); }},
        {"block height", sizes,
         [](double v) { return Elementary([=](Parameters& p) { p.sides[0].height = v; }); }},
        {"block symmetric height", sizes,
         [](double v) {
             return Elementary([=](Parameters& p) {
                 p.sideMode = SideMode::symmetric;
                 p.sides[0].height = v;
             });
         }},
        {"block second height", secondSides,
         [](double v) {
             return Elementary([=](Parameters& p) {
                 p.sideMode = SideMode::twoSides;
                 p.sides[1].height = v;
             });
         }},
        {"block first of two heights", secondSides,
         [](double v) {
             return Elementary([=](Parameters& p) {
                 p.sideMode = SideMode::twoSides;
                 p.sides[0].height = v;
             });
         }},
        {"cylinder diameter", sizes,
         [=](double v) {
             return Elementary([=](Parameters& p) {
                 cylinder(p);
                 p.diameter = v;
             });
         }},
        {"cylinder height", sizes,
         [=](double v) {
             return Elementary([=](Parameters& p) {
                 cylinder(p);
                 p.sides[0].height = v;
             });
         }},
        {"placement origin", coordinates,
         [](double v) {
             return Elementary(
                 [=](Parameters& p) { p.placement = MbPlacement3D(MbCartPoint3D(v, 0, 0)); });
         }},
        {"placement axis", components,
         [](double v) {
             return Elementary([=](Parameters& p) {
                 p.placement.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 1, v),
                                    false);
             });
         }},
    };
    for (const Slot& slot : slots)
        ExpectRefused(elementary::kind, slot);
}
