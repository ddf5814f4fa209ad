#include <gtest/gtest.h>

#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/Feature.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchProfile.h"
#include "profilemodel3d/SketchRecord.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace sketch = model::sketch;
using model::builder::impl::PartObjectRegistrar;

namespace {

using Segments = std::vector<SketchSegment>;

// A 100 x 50 rectangle with its corner at the origin, its sides named 1-4.
Segments Rectangle()
{
    return {SketchSegment::Line(1, {0, 0}, {100, 0}), SketchSegment::Line(2, {100, 0}, {100, 50}),
            SketchSegment::Line(3, {100, 50}, {0, 50}), SketchSegment::Line(4, {0, 50}, {0, 0})};
}

ParamRecord RecordOf(const Segments& segments, const MbPlacement3D& plane = MbPlacement3D())
{
    ParamRecord record;
    sketch::SetPlacement(record, plane);
    for (const SketchSegment& segment : segments)
        sketch::SetSegment(record, segment);
    return record;
}

// A sketch made through the registrar and added to the part, which builds it.
SPtr<PartObject> AddSketch(model::D3Model& model, const Segments& segments,
                           const MbPlacement3D& plane = MbPlacement3D())
{
    const ParamRecord record = RecordOf(segments, plane);
    SPtr<PartObject> object =
        PartObjectRegistrar::Get().Create(sketch::kind, model.GetUniqueName(), &record);
    controller::RunLocked(controller::feature::Add(model.GetTopComponent(), {object.get()}, nullptr,
                                                   true, controller::feature::AfterAdd::rebuild));
    return object;
}

double AreaOf(const MbSolid& solid)
{
    InertiaProperties properties;
    EXPECT_TRUE(MassInertiaProperties(solid, 1.0, properties));
    return properties.area;
}

} // namespace

TEST(SketchRecord, KeepsSegmentsUnderTheirNames)
{
    const Segments segments = {SketchSegment::Line(3, {0, 0}, {10, 0}),
                               SketchSegment::Arc(7, {10, 5}, 5, -90, 90),
                               SketchSegment::Circle(12, {2, 2}, 1)};
    const ParamRecord record = RecordOf(segments);
    EXPECT_EQ(sketch::GetSegments(record), segments);
}

TEST(SketchRecord, NeverGivesARemovedName)
{
    ParamRecord record = RecordOf(Rectangle());
    EXPECT_TRUE(sketch::RemoveSegment(record, 4));
    EXPECT_FALSE(sketch::RemoveSegment(record, 4));
    EXPECT_EQ(sketch::AddSegment(record, SketchSegment::Line(0, {0, 50}, {0, 0})), 5u);
    EXPECT_EQ(sketch::GetSegments(record)->size(), 4u);
}

TEST(SketchRecord, SegmentWithMissingValueIsUnreadable)
{
    ParamRecord record = RecordOf(Rectangle());
    record.Remove("segment.2.y2");
    EXPECT_FALSE(sketch::GetSegments(record));
}

TEST(SketchProfile, ChainsSegmentsInAnyOrderAndSense)
{
    // The rectangle's sides shuffled, two of them turned.
    const Segments segments = {
        SketchSegment::Line(3, {100, 50}, {0, 50}), SketchSegment::Line(1, {100, 0}, {0, 0}),
        SketchSegment::Line(4, {0, 50}, {0, 0}), SketchSegment::Line(2, {100, 50}, {100, 0})};
    std::unique_ptr<MbPlanarProfile> profile;
    ASSERT_EQ(MakeSketchProfile(MbPlacement3D(), segments, 40, profile), rt_Success);
    ASSERT_EQ(profile->GetContoursCount(), 1u);
    EXPECT_TRUE(profile->GetContour(0).IsClosed());
    const MbSNameMaker& names = profile->GetSegmentNames(0);
    EXPECT_EQ(names.GetMainName(), 40u);
    std::vector<SimpleName> chain;
    for (std::size_t i = 0; i < 4; ++i)
        chain.push_back(names.GetSimpleName(i));
    EXPECT_EQ(chain, (std::vector<SimpleName>{3, 4, 1, 2}));
}

TEST(SketchProfile, Defects)
{
    const struct
    {
        const char* what;
        Segments segments;
        MbResultType expected;
    } cases[] = {
        {"open polyline",
         {SketchSegment::Line(1, {0, 0}, {10, 0}), SketchSegment::Line(2, {10, 0}, {10, 10})},
         rt_OpenContour},
        {"branch",
         {SketchSegment::Line(1, {0, 0}, {10, 0}), SketchSegment::Line(2, {10, 0}, {0, 10}),
          SketchSegment::Line(3, {0, 10}, {0, 0}), SketchSegment::Line(4, {0, 0}, {-5, -5})},
         rt_SelfIntersection},
        {"empty", {}, rt_ParameterError},
        {"point line", {SketchSegment::Line(1, {1, 1}, {1, 1})}, rt_ParameterError},
        {"no radius", {SketchSegment::Circle(1, {1, 1}, 0)}, rt_ParameterError},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MbPlanarProfile> profile;
        EXPECT_EQ(MakeSketchProfile(MbPlacement3D(), c.segments, 1, profile), c.expected) << c.what;
        EXPECT_FALSE(profile) << c.what;
    }
}

TEST(SketchBuild, RegionOfARectangleWithAHoleAndASlot)
{
    model::D3Model model;
    Segments segments = Rectangle();
    segments.push_back(SketchSegment::Circle(5, {25, 25}, 5));
    // A slot: two half circles of radius 5 joined by lines 20 long.
    segments.push_back(SketchSegment::Line(6, {60, 20}, {80, 20}));
    segments.push_back(SketchSegment::Arc(7, {80, 25}, 5, -90, 90));
    segments.push_back(SketchSegment::Line(8, {80, 30}, {60, 30}));
    segments.push_back(SketchSegment::Arc(9, {60, 25}, 5, 90, 270));
    const SPtr<PartObject> object = AddSketch(model, segments);

    EXPECT_EQ(object->GetObjectError(), builderr::None);
    ASSERT_TRUE(object->GetResult().item);
    EXPECT_FALSE(object->GetResult().body);
    const double pi = std::numbers::pi;
    const double expected = 100.0 * 50.0 - pi * 25.0 - (20.0 * 10.0 + pi * 25.0);
    EXPECT_NEAR(AreaOf(*object->GetResult().item) / expected, 1.0, 1e-9);
    EXPECT_EQ(object->GetObjType(), sketch::objectType);
    EXPECT_TRUE(object->QueryInterfaceCast(sketch::kind));
}

TEST(SketchBuild, OpenProfileFailsWithoutRegion)
{
    model::D3Model model;
    Segments segments = Rectangle();
    segments.pop_back();
    const SPtr<PartObject> object = AddSketch(model, segments);
    EXPECT_EQ(object->GetObjectError(), builderr::OpenProfile);
    EXPECT_FALSE(object->GetResult().item);
}

TEST(SketchBuild, EdgesOfTheRegionAreNamedAfterTheirSegments)
{
    model::D3Model model;
    const SPtr<PartObject> object = AddSketch(model, Rectangle());
    ASSERT_TRUE(object->GetResult().item);
    const SimpleName main = object->GetId().GetMainName();
    for (SimpleName segment = 1; segment <= 4; ++segment)
        EXPECT_TRUE(object->GetResult().item->FindEdgeByName(MbName{main, segment})) << segment;
}

TEST(SketchBuild, HostileValuesFailByNameWithoutRegion)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Values that are no number or lie beyond the model extent are bad sizes; a radius that
    // makes no curve leaves the profile without a contour there.
    const std::vector<double> outside{nan, inf, -inf, 1e8, 1e300};
    const std::vector<double> noCurve{0.0, -1.0, 1e-9};
    const auto halfDisc = [](double radius) {
        return Segments{SketchSegment::Arc(1, {0, 0}, radius, 0, 180),
                        SketchSegment::Line(2, {-radius, 0}, {radius, 0})};
    };
    const auto tilted = [](double component) {
        MbPlacement3D plane;
        plane.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 1, component), false);
        return plane;
    };
    const struct
    {
        const char* what;
        const std::vector<double>& values;
        unsigned expected;
        std::function<SPtr<PartObject>(model::D3Model&, double)> add;
    } slots[] = {
        {"circle radius", outside, builderr::BadSize,
         [](auto& m, double v) {
             return AddSketch(m, {SketchSegment::Circle(1, {0, 0}, v)});
         }},
        {"circle radius", noCurve, builderr::BadProfile,
         [](auto& m, double v) {
             return AddSketch(m, {SketchSegment::Circle(1, {0, 0}, v)});
         }},
        {"circle centre", outside, builderr::BadSize,
         [](auto& m, double v) {
             return AddSketch(m, {SketchSegment::Circle(1, {v, 0}, 1)});
         }},
        {"line end", outside, builderr::BadSize,
         [](auto& m, double v) {
             Segments segments = Rectangle();
             segments[0].end.x = segments[1].start.x = v;
             return AddSketch(m, segments);
         }},
        {"arc radius", outside, builderr::BadSize,
         [&](auto& m, double v) { return AddSketch(m, halfDisc(v)); }},
        {"arc angle",
         {nan, inf, -inf},
         builderr::BadSize,
         [](auto& m, double v) {
             return AddSketch(m, {SketchSegment::Arc(1, {0, 0}, 10, v, v + 360)});
         }},
        {"plane origin", outside, builderr::BadSize,
         [](auto& m, double v) {
             return AddSketch(m, Rectangle(), MbPlacement3D(MbCartPoint3D(0, 0, v)));
         }},
        {"plane axis",
         {nan, inf, -inf},
         builderr::BadSize,
         [&](auto& m, double v) { return AddSketch(m, Rectangle(), tilted(v)); }},
    };
    for (const auto& slot : slots) {
        model::D3Model model;
        ASSERT_EQ(slot.add(model, 1.0)->GetObjectError(), builderr::None) << slot.what;
        for (const double value : slot.values) {
            const SPtr<PartObject> object = slot.add(model, value);
            EXPECT_EQ(object->GetObjectError(), slot.expected) << slot.what << " " << value;
            EXPECT_FALSE(object->GetResult().item) << slot.what << " " << value;
        }
    }
}

// An arc's angles count in whole turns: one of a million million degrees, or one that starts or
// ends at 1e20 degrees, is the arc it comes to after the whole turns, built at once.
TEST(SketchBuild, HugeArcAnglesCountModuloAWholeTurn)
{
    const double pi = std::numbers::pi;
    const double r = 10.0;
    // 1e15 and 1e20 degrees both come to 280 degrees (-80) after their whole turns.
    const MbCartPoint at280(r * std::cos(-80.0 * pi / 180.0), r * std::sin(-80.0 * pi / 180.0));
    // A circular segment of the swept angle, closed by the chord from 0 to 280 degrees.
    const auto segmentArea = [&](double degrees) {
        const double theta = degrees * pi / 180.0;
        return r * r / 2 * (theta - std::sin(theta));
    };
    const struct
    {
        const char* what;
        Segments segments;
        double area;
    } cases[] = {
        {"1e20 to 1e20", {SketchSegment::Arc(1, {0, 0}, r, 1e20, 1e20)}, pi * r * r},
        {"0 to 1e15",
         {SketchSegment::Arc(1, {0, 0}, r, 0, 1e15), SketchSegment::Line(2, {r, 0}, at280)},
         segmentArea(280)},
        {"1e20 to 0",
         {SketchSegment::Arc(1, {0, 0}, r, 1e20, 0), SketchSegment::Line(2, {r, 0}, at280)},
         segmentArea(80)},
    };
    for (const auto& c : cases) {
        model::D3Model model;
        const SPtr<PartObject> object = AddSketch(model, c.segments);
        ASSERT_EQ(object->GetObjectError(), builderr::None) << c.what;
        EXPECT_NEAR(AreaOf(*object->GetResult().item), c.area, 1e-9) << c.what;
    }
}
