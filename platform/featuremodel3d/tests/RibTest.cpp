// Ribs grown from an open sketch line into the corner of an L-shaped body.
#include "BlockPart.h"

#include "featuremodel3d/RibRecord.h"

#include <cmath>
#include <numbers>
#include <limits>

using namespace model;

namespace {

// The block 40 x 30 x 20 with a wall 10 thick and 30 high standing on it at x in [0, 10]; a
// rib sketch in the plane y = 15 (sketch X along x, sketch Y along z) holds the line from the
// wall at height 40 down to the block's top at x = 30: the rib fills the triangle of legs 20.
class RibPart : public BlockPart
{
protected:
    static constexpr double wall = 10.0, height = 30.0, leg = 20.0;

    RibPart()
    {
        const SPtr<PartObject> base = AddSketch(Rectangle(0, 0, wall, b), MbPlacement3D({0, 0, c}));
        extrusion::Parameters boss;
        boss.sides[0].depth = height;
        AddExtrusion(*base, boss);
        MbPlacement3D plane;
        plane.InitXY({0, b / 2, 0}, {1, 0, 0}, {0, 0, 1});
        sketch = AddSketch(
            {SketchSegment::Line(1, {wall, c + leg}, {wall + leg, c})}, plane);
    }

    double BodyVolume() { return Mass(*Body()).volume; }

    rib::Parameters Rib(std::int64_t thinType, double thickness1, double thickness2 = 1.0) const
    {
        rib::Parameters parameters;
        parameters.sketch = ReferenceTo(*sketch);
        parameters.thinType = thinType;
        parameters.thickness1 = thickness1;
        parameters.thickness2 = thickness2;
        return parameters;
    }

    // A rib 2 wide across the sketch at z = 60 holding the line y = 15 from x = `from` to 35,
    // going down (side 2).
    rib::Parameters DownFromAbove(double from)
    {
        const SPtr<PartObject> above = AddSketch(
            {SketchSegment::Line(1, {from, b / 2}, {35, b / 2})}, MbPlacement3D({0, 0, 60}));
        rib::Parameters down = Rib(3, 2.0);
        down.sketch = ReferenceTo(*above);
        down.side = 2;
        return down;
    }

    SPtr<PartObject> sketch;
};

TEST_F(RibPart, FillsTheCornerAcrossItsThickness)
{
    const double before = BodyVolume();
    const double triangle = 0.5 * leg * leg;
    struct Case
    {
        std::int64_t thinType;
        double thickness1, thickness2, width;
    };
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(Rib(3, 1.0)));
    for (const Case& c : {Case{3, 4.0, 1.0, 4.0}, Case{0, 3.0, 1.0, 3.0}, Case{1, 1.0, 2.5, 2.5},
                          Case{2, 1.5, 2.0, 3.5}}) {
        Update(*rib, rib::MakeRecord(Rib(c.thinType, c.thickness1, c.thickness2)));
        ASSERT_EQ(rib->GetObjectError(), builderr::None) << c.thinType;
        EXPECT_NEAR(BodyVolume(), before + triangle * c.width, 1e-9 * before) << c.thinType;
    }
}

TEST_F(RibPart, AThicknessChangeKeepsEveryFaceName)
{
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(Rib(3, 2.0)));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    std::vector<MbName> before;
    for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
        before.push_back(Body()->GetFace(i)->GetName());
    Update(*rib, rib::MakeRecord(Rib(3, 5.0)));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    ASSERT_EQ(Body()->GetFacesCount(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const MbFace* face = Body()->FindFaceByName(before[i]);
        ASSERT_TRUE(face) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(before[i] == before[j]) << i << " " << j;
    }
}

// Across its sketch plane, a rib runs from the sketch to the body: a sketch at z = 60 with the
// line y = 15 from x = 5 to 35, walled 2 wide about it, goes down to the wall's top (z = 50) for
// x < 10 and to the block's top (z = 20) beyond; it goes up to nothing.
TEST_F(RibPart, AcrossItsPlaneItRunsFromTheSketchToTheBody)
{
    const double before = BodyVolume();
    rib::Parameters down = DownFromAbove(5.0);
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(down));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    EXPECT_NEAR(BodyVolume(), before + 5.0 * 2.0 * 10.0 + 25.0 * 2.0 * 40.0, 1e-9 * before);
    // One side only: 1.5 to the right of the run (towards -y), the same heights.
    down.thinType = 0;
    down.thickness1 = 1.5;
    Update(*rib, rib::MakeRecord(down));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    EXPECT_NEAR(BodyVolume(), before + (5.0 * 10.0 + 25.0 * 40.0) * 1.5, 1e-9 * before);
    MbCube box;
    Body()->AddGabaritTo(box);
    EXPECT_NEAR(box.GetMax().z, 60.0, 1e-9);
    rib::Parameters up = down;
    up.side = 3;
    Update(*rib, rib::MakeRecord(up));
    EXPECT_EQ(rib->GetObjectError(), builderr::KernelFailure);
}

// Drafted 5 degrees, the rib across its plane widens from the sketch towards the body: 2 x 20
// at z = 60, each side out by d tan 5 at depth d, down to the block's top 40 below.
TEST_F(RibPart, ADraftWidensTheRibAcrossItsPlaneTowardsTheBody)
{
    const double before = BodyVolume();
    rib::Parameters down = DownFromAbove(15.0);
    down.angle = 5.0;
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(down));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    // The integral over d from 0 to 40 of (2 + 2 k d)(20 + 2 k d).
    const double k = std::tan(5.0 * std::numbers::pi / 180.0), h = 40.0;
    const double wall = 40.0 * h + 44.0 * k * h * h / 2.0 + 4.0 * k * k * h * h * h / 3.0;
    EXPECT_NEAR(BodyVolume(), before + wall, 1e-9 * before);
    // A right angle is no draft.
    down.angle = 90.0;
    Update(*rib, rib::MakeRecord(down));
    EXPECT_EQ(rib->GetObjectError(), builderr::BadSize);
}

// Drafted 5 degrees about its line, the corner rib 4 thick widens towards the corner: at
// distance d from the line (of length L = 20 sqrt 2, the corner H = 10 sqrt 2 away) it is
// 4 + 2 d tan 5 thick and L (1 - d / H) long, L H (2 + H tan 5 / 3) in all.
TEST_F(RibPart, ADraftWidensTheRibInItsPlaneTowardsTheBody)
{
    const double before = BodyVolume();
    rib::Parameters drafted = Rib(3, 4.0);
    drafted.angle = 5.0;
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(drafted));
    ASSERT_EQ(rib->GetObjectError(), builderr::None);
    const double k = std::tan(5.0 * std::numbers::pi / 180.0), h = 10.0 * std::sqrt(2.0);
    EXPECT_NEAR(BodyVolume(), before + 2.0 * h * h * (2.0 + h * k / 3.0), 1e-9 * before);
    // The draft is taken from a straight segment of the sketch.
    drafted.segmentIndex = 1;
    Update(*rib, rib::MakeRecord(drafted));
    EXPECT_EQ(rib->GetObjectError(), builderr::BadRecord);
}

TEST_F(RibPart, HostileRecordsMakeNoBody)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        rib::Parameters parameters;
        unsigned code;
    };
    rib::Parameters badSide = Rib(3, 2.0);
    badSide.side = 4;
    rib::Parameters badType = Rib(3, 2.0);
    badType.thinType = 7;
    // Across its plane, the wall runs along y past the body's side: it meets nothing there.
    rib::Parameters orthogonal = Rib(3, 2.0);
    orthogonal.side = 2;
    rib::Parameters noSketch = Rib(3, 2.0);
    noSketch.sketch = ReferenceTo(*block);
    const SPtr<PartObject> rib = Add(rib::kind, rib::MakeRecord(Rib(3, 2.0)));
    for (const Case& c : {Case{Rib(3, NAN), builderr::BadSize}, Case{Rib(3, inf), builderr::BadSize},
                          Case{Rib(3, 0.0), builderr::BadSize},
                          Case{Rib(0, -1.0), builderr::BadSize}, Case{Rib(3, 1e8), builderr::BadSize},
                          Case{badSide, builderr::BadRecord}, Case{badType, builderr::BadRecord},
                          Case{orthogonal, builderr::KernelFailure},
                          Case{noSketch, builderr::MissingReference}}) {
        Update(*rib, rib::MakeRecord(c.parameters));
        EXPECT_EQ(rib->GetObjectError(), c.code);
        EXPECT_FALSE(rib->GetResult().body);
    }
}

} // namespace
