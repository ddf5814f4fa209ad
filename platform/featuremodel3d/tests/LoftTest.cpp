// Lofts through sketches: a frustum against hand arithmetic, names through a change of a
// section, a cut loft, what the kernel cannot span, and a reopened file.
#include "PartFixture.h"
#include "Reopen.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/LoftRecord.h"
#include "geomix/MbCube.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/BuildErrors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace model;

namespace {

class Lofts : public PartFixture
{
protected:
    // A square of side `side` centred on the Z axis at height z.
    SPtr<PartObject> Square(double side, double z)
    {
        return AddSketch(Rectangle(-side / 2, -side / 2, side / 2, side / 2),
                         MbPlacement3D(MbCartPoint3D(0, 0, z)));
    }

    SPtr<PartObject> AddLoft(const std::vector<const PartObject*>& sections,
                             loft::OperationResult result = loft::OperationResult::join)
    {
        loft::Parameters parameters;
        for (const PartObject* section : sections)
            parameters.profiles.push_back(ReferenceTo(*section));
        parameters.operationResult = result;
        return Add(loft::kind, loft::MakeRecord(parameters));
    }

    static double Frustum(double bottom, double top, double h)
    {
        return h / 3.0 * (bottom * bottom + top * top + bottom * top);
    }
};

// Squares of 10 at heights 0 and 30 spanned from the points given: corner to corner they make
// the prism; from the first corner to the next one (a quarter turn) every section at height
// t * 30 is the square through the points t along the sides, of area 100 ((1 - t)^2 + t^2), so
// the body holds 3000 * 2 / 3.
TEST_F(Lofts, SectionPointsSetWhereEachSectionStarts)
{
    const SPtr<PartObject> bottom = Square(10, 0);
    const SPtr<PartObject> top = Square(10, 30);
    loft::Parameters parameters;
    parameters.profiles = {ReferenceTo(*bottom), ReferenceTo(*top)};
    parameters.pointSwitch = true;
    parameters.sectionPoints = {-5, -5, -4, -5};
    const SPtr<PartObject> lofted = Add(loft::kind, loft::MakeRecord(parameters));
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 3000.0, 1e-9 * 3000.0);

    parameters.sectionPoints = {-5, -5, 5, -5};
    Update(*lofted, loft::MakeRecord(parameters));
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 2000.0, 1e-6 * 2000.0);

    // One point per section, each a length of the model extent.
    for (const NumberList& points : {NumberList{-5, -5}, NumberList{-5, -5, 1e300, 0}}) {
        parameters.sectionPoints = points;
        Update(*lofted, loft::MakeRecord(parameters));
        EXPECT_NE(lofted->GetObjectError(), builderr::None);
    }
    // Sections of different edge counts cannot be spanned edge by edge.
    const SPtr<PartObject> triangle = AddSketch({SketchSegment::Line(1, {0, 0}, {5, 0}),
                                                 SketchSegment::Line(2, {5, 0}, {0, 5}),
                                                 SketchSegment::Line(3, {0, 5}, {0, 0})},
                                                MbPlacement3D(MbCartPoint3D(0, 0, 60)));
    parameters.profiles = {ReferenceTo(*top), ReferenceTo(*triangle)};
    parameters.sectionPoints = {-5, -5, 0, 0};
    EXPECT_EQ(Add(loft::kind, loft::MakeRecord(parameters))->GetObjectError(),
              builderr::KernelCannot);
}

// A coupling ties a point of each section: corner to corner they make the prism, a corner to the
// next one the quarter turn; a circle coupled to the square's corners is split at its points,
// where the body then has its vertices.
TEST_F(Lofts, CouplingsTieAPointOfEachSection)
{
    const SPtr<PartObject> bottom = Square(10, 0);
    const SPtr<PartObject> top = Square(10, 30);
    loft::Parameters parameters;
    parameters.profiles = {ReferenceTo(*bottom), ReferenceTo(*top)};
    parameters.couplings = {-5, -5, -5, -5};
    const SPtr<PartObject> lofted = Add(loft::kind, loft::MakeRecord(parameters));
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 3000.0, 1e-9 * 3000.0);
    parameters.couplings = {-5, -5, 5, -5, 5, 5, -5, 5};
    Update(*lofted, loft::MakeRecord(parameters));
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 2000.0, 1e-6 * 2000.0);
    // A coupling short of a point for a section.
    parameters.couplings = {-5, -5, 5};
    Update(*lofted, loft::MakeRecord(parameters));
    EXPECT_EQ(lofted->GetObjectError(), builderr::BadRecord);

    const double r = 4.0, c = r / std::sqrt(2.0);
    const SPtr<PartObject> circle =
        AddSketch({SketchSegment::Circle(1, {0, 0}, r)}, MbPlacement3D(MbCartPoint3D(0, 0, 60)));
    parameters.profiles = {ReferenceTo(*top), ReferenceTo(*circle)};
    parameters.couplings = {-5, -5, -c, -c, 5, -5, c, -c, 5, 5, c, c, -5, 5, -c, c};
    const SPtr<PartObject> rounded = Add(loft::kind, loft::MakeRecord(parameters));
    ASSERT_EQ(rounded->GetObjectError(), builderr::None);
    std::vector<const MbVertex*> vertices;
    rounded->GetResult().item->GetVertices(vertices);
    for (const MbCartPoint3D& point : {MbCartPoint3D(c, c, 60), MbCartPoint3D(-c, c, 60),
                                       MbCartPoint3D(-c, -c, 60), MbCartPoint3D(c, -c, 60)})
        EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const MbVertex* v) {
            return (v->GetCartPoint() - point).Length() < 1e-6;
        })) << point.x << " " << point.y;
}

// Squares of 4 across a quarter circle of radius 20 in the plane XY, at its ends: moved along it
// as a centre line they make a quarter ring of 16 * 20 * pi / 2 (Pappus), where the plain loft
// makes the straight block between them; a straight centre line gives the frustum.
TEST_F(Lofts, SectionsFollowTheCentreLine)
{
    MbPlacement3D atX, atY;
    atX.InitXY({20, 0, 0}, {1, 0, 0}, {0, 0, 1});
    atY.InitXY({0, 20, 0}, {0, -1, 0}, {0, 0, 1});
    const SPtr<PartObject> first = AddSketch(Rectangle(-2, -2, 2, 2), atX);
    const SPtr<PartObject> last = AddSketch(Rectangle(-2, -2, 2, 2), atY);
    const SPtr<PartObject> arc = AddSketch({SketchSegment::Arc(1, {0, 0}, 20.0, 0.0, 90.0)});
    loft::Parameters parameters;
    parameters.profiles = {ReferenceTo(*first), ReferenceTo(*last)};
    parameters.axisLine = {ReferenceTo(*arc)};
    const SPtr<PartObject> lofted = Add(loft::kind, loft::MakeRecord(parameters));
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    const double ring = 16.0 * 20.0 * std::numbers::pi / 2.0;
    EXPECT_NEAR(Mass(*Body()).volume, ring, 1e-6 * ring);
    for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
        EXPECT_NE(Body()->GetFace(i)->GetName().GetNameExtra(0),
                  static_cast<SimpleName>(MbItemRole::unnamedFace))
            << i;
    ExpectSameAfterReopen(Document(), *Body());

    const SPtr<PartObject> bottom = Square(20, 100);
    const SPtr<PartObject> top = Square(10, 130);
    MbPlacement3D planeXZ;
    planeXZ.InitXY({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const SPtr<PartObject> line =
        AddSketch({SketchSegment::Line(1, {0, 100}, {0, 130})}, planeXZ);
    parameters.profiles = {ReferenceTo(*bottom), ReferenceTo(*top)};
    parameters.axisLine = {ReferenceTo(*line)};
    parameters.operationResult = loft::OperationResult::newBody;
    ASSERT_EQ(Add(loft::kind, loft::MakeRecord(parameters))->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, ring + Frustum(20, 10, 30), 1e-6 * ring);
    MbCube box;
    Body()->AddGabaritTo(box);
    EXPECT_NEAR(box.GetMax().z, 130.0, 1e-6);
    EXPECT_NEAR(box.GetMin().x, -10.0, 1e-6);
    // Not for a closed loft.
    parameters.flags = 1;
    parameters.profiles.push_back(ReferenceTo(*first));
    EXPECT_NE(Add(loft::kind, loft::MakeRecord(parameters))->GetObjectError(), builderr::None);
}

TEST_F(Lofts, TwoSquaresMakeAFrustumNamedAfterTheFirstSection)
{
    const SPtr<PartObject> bottom = Square(20, 0);
    const SPtr<PartObject> top = Square(10, 30);
    const SPtr<PartObject> lofted = AddLoft({bottom.get(), top.get()});
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_EQ(lofted->GetObjType(), loft::bossType);
    EXPECT_NEAR(Mass(*Body()).volume, Frustum(20, 10, 30), 1e-9 * Frustum(20, 10, 30));

    const MbSNameMaker names(lofted->GetId().GetMainName());
    std::vector<MbName> expected = {names.MakeFaceName(1, MbItemRole::startFace),
                                    names.MakeFaceName(1, MbItemRole::endFace)};
    for (SimpleName segment = 1; segment <= 4; ++segment)
        expected.push_back(names.MakeFaceName(segment, MbItemRole::lateralFace));
    const auto expectNames = [&](const char* when) {
        EXPECT_EQ(Body()->GetFacesCount(), expected.size()) << when;
        for (const MbName& name : expected)
            EXPECT_NE(Body()->FindFaceByName(name), nullptr) << when;
    };
    expectNames("built");

    // The top section made larger: the same faces by name.
    ParamRecord larger;
    sketch::SetPlacement(larger, MbPlacement3D(MbCartPoint3D(0, 0, 30)));
    for (const SketchSegment& segment : Rectangle(-7, -7, 7, 7))
        sketch::SetSegment(larger, segment);
    Update(*top, larger);
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, Frustum(20, 14, 30), 1e-9 * Frustum(20, 14, 30));
    expectNames("changed");
}

TEST_F(Lofts, ACutLoftTakesItsFrustumOutOfTheBody)
{
    extrusion::Parameters block;
    block.direction = extrusion::Direction::reverse;
    block.sides[1].depth = 40.0;
    AddExtrusion(*AddSketch(Rectangle(-20, -20, 20, 20), MbPlacement3D(MbCartPoint3D(0, 0, 35))),
                 block);
    const SPtr<PartObject> lofted =
        AddLoft({Square(20, 0).get(), Square(10, 30).get()}, loft::OperationResult::cut);
    ASSERT_EQ(lofted->GetObjectError(), builderr::None);
    EXPECT_EQ(lofted->GetObjType(), loft::cutType);
    const double expected = 40.0 * 40.0 * 40.0 - Frustum(20, 10, 30);
    EXPECT_NEAR(Mass(*Body()).volume, expected, 1e-9 * expected);
}

TEST_F(Lofts, ANewBodyBesideTheBlockOrInCommonWithIt)
{
    extrusion::Parameters block;
    block.sides[0].depth = 15.0;
    AddExtrusion(*AddSketch(Rectangle(-20, -20, 20, 20)), block);
    const double frustum = Frustum(20, 10, 30);
    const double below = Frustum(20, 20 - 10.0 * 15.0 / 30.0, 15); // the part inside the block
    const SPtr<PartObject> bottom = Square(20, 0);
    const SPtr<PartObject> top = Square(10, 30);

    const SPtr<PartObject> beside =
        AddLoft({bottom.get(), top.get()}, loft::OperationResult::newBody);
    ASSERT_EQ(beside->GetObjectError(), builderr::None);
    EXPECT_EQ(beside->GetObjType(), loft::baseType);
    EXPECT_NEAR(Mass(*Body()).volume, 40.0 * 40.0 * 15.0 + frustum, 1e-9 * frustum);
    const auto* done = Part().GetDetailSolid().GetOperationThreads(beside->GetObjectId());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->created.size(), 1u);
    EXPECT_EQ(done->pieces.size(), 2u);
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Delete(Top(), {beside.get()}, {}, false, false, false)),
              1);

    const SPtr<PartObject> common =
        AddLoft({bottom.get(), top.get()}, loft::OperationResult::common);
    ASSERT_EQ(common->GetObjectError(), builderr::None);
    EXPECT_EQ(common->GetObjType(), loft::cutType);
    EXPECT_NEAR(Mass(*Body()).volume, below, 1e-9 * below);
}

TEST_F(Lofts, ALoftedSurfaceIsASheetOfItsSides)
{
    loft::Parameters parameters;
    parameters.profiles = {ReferenceTo(*Square(20, 0)), ReferenceTo(*Square(10, 30))};
    const SPtr<PartObject> surface = Add(loft::surfaceKind, loft::MakeRecord(parameters));
    ASSERT_EQ(surface->GetObjectError(), builderr::None);
    EXPECT_EQ(surface->GetObjType(), loft::surfaceType);
    EXPECT_FALSE(Body()->IsClosed());
    EXPECT_EQ(Body()->GetFacesCount(), 4u);
    // Each side a trapezium 30 high across, 20 and 10 wide.
    const double slant = std::sqrt(30.0 * 30.0 + 5.0 * 5.0);
    EXPECT_NEAR(Mass(*Body()).area, 4.0 * 15.0 * slant, 1e-9 * 60.0 * slant);
}

TEST_F(Lofts, WhatItCannotSpanFailsByName)
{
    const SPtr<PartObject> bottom = Square(20, 0);
    const SPtr<PartObject> top = Square(10, 30);
    EXPECT_EQ(AddLoft({bottom.get()})->GetObjectError(), builderr::BadRecord);
    EXPECT_EQ(AddLoft({bottom.get(), top.get()}, loft::OperationResult::cut)->GetObjectError(),
              builderr::NothingToCut);
    EXPECT_EQ(
        AddLoft({bottom.get(), top.get()}, loft::OperationResult::common)->GetObjectError(),
        builderr::NothingToCut);

    loft::Parameters guided;
    guided.profiles = {ReferenceTo(*bottom), ReferenceTo(*top)};
    guided.guides = {ReferenceTo(*bottom)};
    EXPECT_EQ(Add(loft::kind, loft::MakeRecord(guided))->GetObjectError(),
              builderr::KernelCannot);
    guided.guides.clear();
    guided.endType = 3; // a cupola
    EXPECT_EQ(Add(loft::kind, loft::MakeRecord(guided))->GetObjectError(),
              builderr::KernelCannot);
    guided.endType = 1; // normal to the sketch: built as the default, with a warning
    const SPtr<PartObject> warned = Add(loft::kind, loft::MakeRecord(guided));
    EXPECT_EQ(warned->GetObjectError(), builderr::None);

    // A section of two regions.
    std::vector<SketchSegment> two = Rectangle(-10, -10, -2, 10);
    for (SketchSegment segment : Rectangle(2, -10, 10, 10)) {
        segment.name += 10;
        two.push_back(segment);
    }
    const SPtr<PartObject> split = AddSketch(two, MbPlacement3D(MbCartPoint3D(0, 0, 50)));
    EXPECT_EQ(AddLoft({top.get(), split.get()})->GetObjectError(), builderr::KernelCannot);
}

TEST_F(Lofts, ReopenedLoftSpansTheSameBody)
{
    AddLoft({Square(20, 0).get(), Square(12, 10).get(), Square(20, 25).get()});
    ExpectSameAfterReopen(Document(), *Body());
}

} // namespace
