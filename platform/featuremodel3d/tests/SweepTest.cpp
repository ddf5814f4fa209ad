// Sweeps and pipes along curve objects and body edges, against hand arithmetic.
#include "BlockPart.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/SweepRecord.h"
#include "testkit/PolylineCurve.h"
#include "testkit/TestKinds.h"

#include <numbers>

using namespace model;
using namespace blockpart;

namespace {

constexpr double pi = std::numbers::pi;

// A part with a curve object: a unit segment along X from the origin.
class Paths : public PartFixture
{
protected:
    Paths()
    {
        auto kind = std::make_shared<KindInfo>();
        kind->kind = testkit::TestKind(29);
        kind->className = "SweepTestSegment";
        kind->defaults.Set("points", std::int64_t{2});
        kind->defaults.Set("plain", true);
        kind->interfaces = {testkit::PolylineCurveRow()};
        registration = builder::impl::PartObjectRegistrar::Get().Register(kind);
        segment = Add(kind->kind, kind->defaults);
    }

    builder::impl::PartObjectRegistrar::Registration registration;
    SPtr<PartObject> segment;
};

TEST_F(Paths, ASquareSweptAlongASegment)
{
    const SPtr<PartObject> square = AddSketch(Rectangle(-0.1, -0.1, 0.1, 0.1),
                                              MbPlacement3D(MbCartPoint3D(), MbVector3D(1, 0, 0)));
    sweep::Parameters parameters;
    parameters.profiles = {ReferenceTo(*square)};
    parameters.path = {ReferenceTo(*segment)};
    const SPtr<PartObject> swept = Add(sweep::kind, sweep::MakeRecord(parameters));
    ASSERT_EQ(swept->GetObjectError(), builderr::None);
    EXPECT_EQ(swept->GetObjType(), sweep::bossType);
    ExpectVolume(*Body(), 0.04);
    const MbSNameMaker names(swept->GetId().GetMainName());
    for (SimpleName side = 1; side <= 4; ++side)
        EXPECT_NE(Body()->FindFaceByName(names.MakeFaceName(side, MbItemRole::lateralFace)),
                  nullptr);

    for (const auto& [change, code] :
         std::vector<std::pair<void (*)(sweep::Parameters&), unsigned>>{
             {[](sweep::Parameters& p) { p.path.clear(); }, builderr::BadRecord},
             {[](sweep::Parameters& p) {
                  p.path = {operation::ItemRef(MbName{9, 9})};
              },
              builderr::MissingReference},
             // Along the surface normal the path must be edges of the body.
             {[](sweep::Parameters& p) { p.bySurfaceNormal = true; },
              builderr::MissingReference},
             {[](sweep::Parameters& p) { p.shiftType = 5; }, builderr::BadRecord},
             {[](sweep::Parameters& p) { p.operationResult = 4; }, builderr::BadRecord},
         }) {
        sweep::Parameters changed = parameters;
        change(changed);
        EXPECT_EQ(Add(sweep::kind, sweep::MakeRecord(changed))->GetObjectError(), code);
    }
}

// A square of 2 swept round the top edge of a cylinder of radius 10, turning with the faces
// along it, is a ring of 4 * 2 pi * 10 (Pappus), put beside the cylinder as a body of its own.
TEST_F(PartFixture, ASquareSweptAlongTheSurfaceNormalOfABodysEdge)
{
    elementary::Parameters cylinder;
    cylinder.bodyType = ElementaryBodyType::cylinder;
    cylinder.diameter = 20.0;
    cylinder.sides[0].height = 20.0;
    ASSERT_EQ(Add(elementary::kind, elementary::MakeRecord(cylinder))->GetObjectError(),
              builderr::None);
    std::vector<const MbCurveEdge*> edges;
    Body()->GetEdges(edges);
    const MbCurveEdge* top = nullptr;
    for (const MbCurveEdge* edge : edges) {
        const MbCartPoint3D middle = Middle(*edge);
        if (!edge->GetCurve()->IsStraight() && std::abs(middle.z - 20.0) < 1e-6)
            top = edge;
    }
    ASSERT_TRUE(top);
    const MbCurve3D& curve = *top->GetCurve();
    MbCartPoint3D start;
    MbVector3D tangent;
    curve.PointOn(curve.GetTMin(), start);
    curve.FirstDer(curve.GetTMin(), tangent);
    const SPtr<PartObject> square =
        AddSketch(Rectangle(-1, -1, 1, 1), MbPlacement3D(start, tangent));
    sweep::Parameters parameters;
    parameters.profiles = {ReferenceTo(*square)};
    parameters.path = {operation::ItemRef(top->GetName())};
    parameters.bySurfaceNormal = true;
    parameters.operationResult = 1;
    const SPtr<PartObject> swept = Add(sweep::kind, sweep::MakeRecord(parameters));
    ASSERT_EQ(swept->GetObjectError(), builderr::None);
    // The pipe shell approximates the ring's faces: within a millionth of the ring.
    const double ring = 4.0 * 2.0 * pi * 10.0;
    EXPECT_NEAR(Mass(*Body()).volume, pi * 100.0 * 20.0 + ring, 1e-6 * ring);
    const MbSNameMaker names(swept->GetId().GetMainName());
    for (SimpleName side = 1; side <= 4; ++side)
        EXPECT_NE(Body()->FindFaceByName(names.MakeFaceName(side, MbItemRole::lateralFace)),
                  nullptr);
}

TEST_F(Paths, ASweptSurfaceIsASheetOfTheOutline)
{
    const SPtr<PartObject> square = AddSketch(Rectangle(-0.1, -0.1, 0.1, 0.1),
                                              MbPlacement3D(MbCartPoint3D(), MbVector3D(1, 0, 0)));
    sweep::Parameters parameters;
    parameters.profiles = {ReferenceTo(*square)};
    parameters.path = {ReferenceTo(*segment)};
    const SPtr<PartObject> swept = Add(sweep::surfaceKind, sweep::MakeRecord(parameters));
    ASSERT_EQ(swept->GetObjectError(), builderr::None);
    EXPECT_EQ(swept->GetObjType(), sweep::surfaceType);
    EXPECT_FALSE(Body()->IsClosed());
    EXPECT_EQ(Body()->GetFacesCount(), 4u);
    InertiaProperties properties;
    ASSERT_TRUE(MassInertiaProperties(*Body(), 1.0, properties));
    EXPECT_NEAR(properties.area, 0.8, 1e-9);
}

TEST_F(PartFixture, ASquareSweptAlongASketchedPath)
{
    // A line 30 along X, then a quarter of a circle of radius 20 turning towards Y, listed
    // out of order: the path chains them.
    const SPtr<PartObject> path = AddSketch({SketchSegment::Arc(2, {30, 20}, 20.0, -90.0, 0.0),
                                             SketchSegment::Line(1, {0, 0}, {30, 0})});
    const SPtr<PartObject> square =
        AddSketch(Rectangle(-2, -2, 2, 2), MbPlacement3D(MbCartPoint3D(), MbVector3D(1, 0, 0)));
    sweep::Parameters parameters;
    parameters.profiles = {ReferenceTo(*square)};
    parameters.path = {ReferenceTo(*path)};
    const SPtr<PartObject> swept = Add(sweep::kind, sweep::MakeRecord(parameters));
    ASSERT_EQ(swept->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), 16.0 * (30.0 + pi / 2.0 * 20.0));

    // Three lines meeting in a point make no path.
    const SPtr<PartObject> branched =
        AddSketch({SketchSegment::Line(1, {0, 0}, {10, 0}), SketchSegment::Line(2, {0, 0}, {0, 10}),
                   SketchSegment::Line(3, {0, 0}, {-10, 0})});
    parameters.path = {ReferenceTo(*branched)};
    EXPECT_EQ(Add(sweep::kind, sweep::MakeRecord(parameters))->GetObjectError(),
              builderr::BadProfile);
}

TEST_F(Paths, ARingAlongASegment)
{
    pipe::Parameters parameters;
    parameters.path = {ReferenceTo(*segment)};
    parameters.outerDiameter = 0.4;
    parameters.innerDiameter = 0.2;
    const SPtr<PartObject> tube = Add(pipe::kind, pipe::MakeRecord(parameters));
    ASSERT_EQ(tube->GetObjectError(), builderr::None);
    EXPECT_EQ(tube->GetObjType(), pipe::objectType);
    ExpectVolume(*Body(), pi * (0.04 - 0.01));
    for (const double inner : {0.4, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        parameters.innerDiameter = inner;
        EXPECT_EQ(Add(pipe::kind, pipe::MakeRecord(parameters))->GetObjectError(),
                  builderr::BadSize)
            << inner;
    }
}

TEST_F(BlockPart, ARodAlongAnEdgeOfTheBody)
{
    pipe::Parameters parameters;
    parameters.path = {operation::ItemRef(VerticalEdge())};
    parameters.outerDiameter = 4.0;
    const SPtr<PartObject> rod = Add(pipe::kind, pipe::MakeRecord(parameters));
    ASSERT_EQ(rod->GetObjectError(), builderr::None);
    // The block holds a quarter of the rod.
    ExpectVolume(*Body(), a * b * c + 0.75 * pi * 4.0 * c);
}

} // namespace
