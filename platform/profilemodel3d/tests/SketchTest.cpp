#include <gtest/gtest.h>

#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/Feature.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchProfile.h"
#include "profilemodel3d/SketchRecord.h"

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

ParamRecord RecordOf(const Segments& segments)
{
    ParamRecord record;
    sketch::SetPlacement(record, MbPlacement3D());
    for (const SketchSegment& segment : segments)
        sketch::SetSegment(record, segment);
    return record;
}

// A sketch made through the registrar and added to the part, which builds it.
SPtr<PartObject> AddSketch(model::D3Model& model, const Segments& segments)
{
    const ParamRecord record = RecordOf(segments);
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
