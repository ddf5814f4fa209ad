// Thin walls of extrusions and revolutions: the band's volume against hand arithmetic for each
// thin type, names of both walls, and thicknesses that make no wall.
#include "PartFixture.h"
#include "Reopen.h"

#include "featuremodel3d/ThinRecord.h"
#include "partmodel3d/BuildErrors.h"

#include <limits>
#include <numbers>

using namespace model;

namespace {

// A 10 x 6 rectangle extruded 5 high with a thin wall of the type.
class ThinWalls : public PartFixture
{
protected:
    SPtr<PartObject> Thin(std::int64_t type, double first, double second)
    {
        if (!sketch)
            sketch = AddSketch(Rectangle(0, 0, 10, 6));
        extrusion::Parameters parameters;
        parameters.profiles = {ReferenceTo(*sketch)};
        parameters.sides[0].depth = 5.0;
        ParamRecord record = extrusion::MakeRecord(parameters);
        operation::WriteThin(record, {true, type, first, second});
        return Add(extrusion::kind, record);
    }

    struct Band
    {
        std::int64_t type;
        double first, second, area;
    };
    // Each band's wall, 5 high, against its area; each removed before the next.
    void ExpectBands(const std::vector<Band>& bands)
    {
        for (const Band& item : bands) {
            const SPtr<PartObject> walled = Thin(item.type, item.first, item.second);
            ASSERT_EQ(walled->GetObjectError(), builderr::None) << item.type;
            EXPECT_NEAR(Mass(*Body()).volume, item.area * 5.0, 1e-9 * item.area * 5.0)
                << item.type;
            ASSERT_EQ(controller::RunLocked(controller::feature::Delete(Top(), {walled.get()}, {},
                                                                        false, false, false)),
                      1);
        }
    }

    SPtr<PartObject> sketch;
};

TEST_F(ThinWalls, EachTypeTakesItsBand)
{
    ExpectBands({
        {0, 1.0, 9.0, 12.0 * 8.0 - 60.0},
        {1, 9.0, 1.0, 60.0 - 8.0 * 4.0},
        {2, 1.0, 2.0, 12.0 * 8.0 - 6.0 * 2.0},
        {3, 1.0, 9.0, 11.0 * 7.0 - 9.0 * 5.0},
    });
}

// The 10 x 6 rectangle with a 4 x 4 hole at x 3..7, y 1..5: a band along each outline.
TEST_F(ThinWalls, ARegionWithAHoleHasABandAlongEachOutline)
{
    std::vector<SketchSegment> segments = Rectangle(0, 0, 10, 6);
    for (SketchSegment& segment : Rectangle(3, 1, 7, 5)) {
        segment.name += 10;
        segments.push_back(segment);
    }
    sketch = AddSketch(segments);
    ExpectBands({
        {0, 0.5, 9.0, (11.0 * 7.0 - 60.0) + (16.0 - 9.0)},
        {1, 9.0, 0.4, (60.0 - 9.2 * 5.2) + (4.8 * 4.8 - 16.0)},
        {2, 0.5, 0.4, (77.0 - 9.2 * 5.2) + (4.8 * 4.8 - 9.0)},
        {3, 0.6, 9.0, (10.6 * 6.6 - 9.4 * 5.4) + (4.6 * 4.6 - 3.4 * 3.4)},
    });
    // Bands that would meet make no wall.
    EXPECT_EQ(Thin(1, 1.0, 1.0)->GetObjectError(), builderr::BadSize);
}

TEST_F(ThinWalls, ThicknessesThatMakeNoWallFailByName)
{
    for (const double thickness :
         {0.0, -1.0, 3.0, 1e8, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Thin(1, 1.0, thickness)->GetObjectError(), builderr::BadSize) << thickness;
    EXPECT_EQ(Thin(7, 1.0, 1.0)->GetObjectError(), builderr::BadRecord);
    // Switched off, the whole region is extruded.
    extrusion::Parameters plain;
    plain.profiles = {ReferenceTo(*sketch)};
    plain.sides[0].depth = 5.0;
    ParamRecord record = extrusion::MakeRecord(plain);
    operation::WriteThin(record, {false, 0, 1.0, 1.0});
    ASSERT_EQ(Add(extrusion::kind, record)->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 300.0, 1e-9 * 300.0);
}

// An open L from (0, 0) along X to (10, 0), then up to (10, 6): the first thickness lies on its
// right (outside the turn: the corner adds a square), the second on its left (inside the turn:
// the corner takes one away), straight caps at the ends.
TEST_F(ThinWalls, AnOpenContourHasABandAlongItWithCapsAtItsEnds)
{
    sketch = AddSketch({SketchSegment::Line(1, {0, 0}, {10, 0}),
                        SketchSegment::Line(2, {10, 0}, {10, 6})});
    EXPECT_EQ(sketch->GetObjectError(), builderr::OpenProfile);
    ExpectBands({
        {0, 1.0, 9.0, 16.0 * 1.0 + 1.0},
        {1, 9.0, 2.0, 16.0 * 2.0 - 4.0},
        {2, 1.0, 2.0, 16.0 * 3.0 + 1.0 - 4.0},
        {3, 2.0, 9.0, 16.0 * 2.0},
    });
    // Each face of the wall has a name of its own, each made from the segment, cap or region
    // behind it (OCCT may split an offset side in pieces, which share the segment).
    const SPtr<PartObject> walled = Thin(2, 1.0, 2.0);
    const SPtr<const MbSolid> body = Body();
    ASSERT_GE(body->GetFacesCount(), 8u);
    for (std::size_t i = 0; i < body->GetFacesCount(); ++i) {
        EXPECT_NE(body->GetFace(i)->GetName().GetNameExtra(0),
                  static_cast<SimpleName>(MbItemRole::unnamedFace));
        for (std::size_t j = i + 1; j < body->GetFacesCount(); ++j)
            EXPECT_FALSE(body->GetFace(i)->GetName() == body->GetFace(j)->GetName()) << i << j;
    }
    ExpectSameAfterReopen(Document(), *body);
    // Without a thin wall the open sketch makes no section.
    extrusion::Parameters plain;
    plain.profiles = {ReferenceTo(*sketch)};
    plain.sides[0].depth = 5.0;
    EXPECT_EQ(Add(extrusion::kind, extrusion::MakeRecord(plain))->GetObjectError(),
              builderr::OpenProfile);
    // Nor does a wall thick enough to fold over itself inside the turn.
    EXPECT_NE(Thin(1, 1.0, 8.0)->GetObjectError(), builderr::None);
}

TEST_F(ThinWalls, ASingleLineOrArcMakesAStraightOrCurvedWall)
{
    sketch = AddSketch({SketchSegment::Line(1, {0, 0}, {10, 0})});
    ExpectBands({{3, 2.0, 9.0, 20.0}, {0, 0.5, 9.0, 5.0}});
    // A half circle of radius 4 about (0, 0), counter-clockwise: its right is outside.
    sketch = AddSketch({SketchSegment::Arc(1, {0, 0}, 4.0, 0.0, 180.0)});
    const double pi = std::numbers::pi;
    ExpectBands({{0, 1.0, 9.0, pi / 2 * (25.0 - 16.0)}, {1, 9.0, 1.0, pi / 2 * (16.0 - 9.0)}});
}

TEST_F(PartFixture, ARevolvedThinWallIsATube)
{
    // In the plane ZX a sketch point (u, v) is at height u and radius v: a 10 x 2 rectangle from
    // radius 8 to 10, with a wall 0.5 outside it, turned a whole turn about the Z axis.
    const MbPlacement3D planeZX =
        *GetPartObject(Top().GetDefaultObject(1))->GetRecord().GetAs<MbPlacement3D>("placement");
    const SPtr<PartObject> section = AddSketch(Rectangle(0, 8, 10, 10), planeZX);
    revolution::Parameters parameters;
    parameters.profiles = {ReferenceTo(*section)};
    parameters.axis = ReferenceTo(*GetPartObject(Top().GetDefaultObject(5)));
    ParamRecord record = revolution::MakeRecord(parameters);
    operation::WriteThin(record, {true, 0, 0.5, 0.5});
    const SPtr<PartObject> turned = Add(revolution::kind, record);
    ASSERT_EQ(turned->GetObjectError(), builderr::None);
    // The band: an 11 x 3 ring from radius 7.5 to 10.5 less the 10 x 2 one from 8 to 10.
    const double pi = std::numbers::pi;
    const double expected = pi * (10.5 * 10.5 - 7.5 * 7.5) * 11.0 - pi * (100.0 - 64.0) * 10.0;
    EXPECT_NEAR(Mass(*Body()).volume, expected, 1e-9 * expected);
}

} // namespace
