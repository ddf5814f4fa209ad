#include "PartFixture.h"

#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/BuildErrors.h"

#include <algorithm>
#include <numbers>

using namespace model;
using extrusion::Direction;
using extrusion::EndType;
using extrusion::OperationKind;

namespace {

constexpr double pi = std::numbers::pi;

double RelativeError(double value, double expected)
{
    return std::abs(value - expected) / std::abs(expected);
}

std::vector<MbName> FaceNames(const MbSolid& solid)
{
    std::vector<const MbFace*> faces;
    solid.GetFaces(faces);
    std::vector<MbName> names;
    for (const MbFace* face : faces)
        names.push_back(face->GetName());
    return names;
}

template <class Items>
bool AllNamesUnique(const Items& items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (items[i]->GetName() == items[j]->GetName())
                return false;
    return true;
}

} // namespace

// A 100 x 50 plate 20 thick with a round hole through it, all made of sketches and
// extrusions.
class PlateWithHole : public PartFixture
{
protected:
    void Build(double holeDiameter)
    {
        plate = AddSketch(Rectangle(0, 0, 100, 50));
        extrusion::Parameters boss;
        boss.sides[0].depth = 20.0;
        body = AddExtrusion(*plate, boss);
        hole = AddSketch({HoleCircle(holeDiameter)});
        extrusion::Parameters cut;
        cut.operationKind = OperationKind::cut;
        cut.sides[0].endType = EndType::throughAll;
        cutter = AddExtrusion(*hole, cut);
    }

    static SketchSegment HoleCircle(double diameter)
    {
        return SketchSegment::Circle(1, {30, 25}, diameter / 2);
    }

    static void ExpectClosedForm(const MbSolid& solid, double diameter)
    {
        const double r = diameter / 2;
        const double volume = 100.0 * 50.0 * 20.0 - pi * r * r * 20.0;
        const double area =
            2.0 * (100.0 * 50.0 - pi * r * r) + 2.0 * (100.0 + 50.0) * 20.0 + 2.0 * pi * r * 20.0;
        const InertiaProperties mass = Mass(solid);
        EXPECT_LT(RelativeError(mass.volume, volume), 1e-9) << diameter;
        EXPECT_LT(RelativeError(mass.area, area), 1e-9) << diameter;
    }

    SPtr<PartObject> plate, body, hole, cutter;
};

TEST_F(PlateWithHole, HasTheClosedFormVolumeAndArea)
{
    Build(10.0);
    for (const PartObject* object : {plate.get(), body.get(), hole.get(), cutter.get()})
        EXPECT_EQ(object->GetObjectError(), builderr::None);
    ASSERT_TRUE(Body());
    EXPECT_EQ(Body(), cutter->GetResult().body);
    EXPECT_TRUE(Body()->IsClosed());
    ExpectClosedForm(*Body(), 10.0);
}

TEST_F(PlateWithHole, FollowsTheHoleDiameter)
{
    Build(10.0);
    for (const double diameter : {4.0, 16.5, 30.0}) {
        ParamRecord record = hole->GetRecord();
        sketch::SetSegment(record, HoleCircle(diameter));
        Update(*hole, record);
        ASSERT_EQ(cutter->GetObjectError(), builderr::None) << diameter;
        ExpectClosedForm(*Body(), diameter);
    }
}

TEST_F(PlateWithHole, FaceNamesSurviveADepthChangeAndStayUnique)
{
    Build(10.0);
    const std::vector<MbName> before = FaceNames(*Body());
    ASSERT_EQ(before.size(), 7u);

    extrusion::Parameters thicker = *extrusion::ReadRecord(body->GetRecord());
    thicker.sides[0].depth = 35.0;
    Update(*body, extrusion::MakeRecord(thicker));
    ASSERT_EQ(cutter->GetObjectError(), builderr::None);
    EXPECT_NEAR(Mass(*Body()).volume, 100.0 * 50.0 * 35.0 - pi * 25.0 * 35.0, 1e-6);
    EXPECT_EQ(FaceNames(*Body()), before);

    std::vector<const MbFace*> faces;
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbVertex*> vertices;
    Body()->GetFaces(faces);
    Body()->GetEdges(edges);
    Body()->GetVertices(vertices);
    EXPECT_TRUE(AllNamesUnique(faces));
    EXPECT_TRUE(AllNamesUnique(edges));
    EXPECT_TRUE(AllNamesUnique(vertices));
}

TEST_F(PlateWithHole, HoleWallIsNamedAfterTheCutAndItsCircle)
{
    Build(10.0);
    const SimpleName cut = cutter->GetId().GetMainName();
    const std::vector<MbName> names = FaceNames(*Body());
    const auto wall = std::find_if(names.begin(), names.end(), [&](const MbName& name) {
        return name.GetMainName() == cut && name.GetNameBase(1) == 1;
    });
    EXPECT_NE(wall, names.end());
}

TEST_F(PlateWithHole, RollingBackBeforeTheCutRestoresThePlate)
{
    Build(10.0);
    ASSERT_EQ(
        controller::RunLocked(controller::feature::SetRollbackFeature(&Top(), body.get(), true)),
        1);
    EXPECT_NEAR(Mass(*Body()).volume, 100.0 * 50.0 * 20.0, 1e-6);

    ASSERT_EQ(controller::RunLocked(controller::feature::SetRollbackFeature(&Top(), nullptr, true)),
              1);
    ExpectClosedForm(*Body(), 10.0);
}

TEST_F(PlateWithHole, DisabledCutLeavesThePlate)
{
    Build(10.0);
    ASSERT_EQ(controller::RunLocked(controller::feature::SetObjectEnable(
                  Top(), *static_cast<IfFeature*>(cutter.get()), false)),
              1);
    EXPECT_FALSE(cutter->GetResult().body);
    EXPECT_NEAR(Mass(*Body()).volume, 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(PartFixture, OpenProfileFailsWithNoBody)
{
    std::vector<SketchSegment> open = Rectangle(0, 0, 100, 50);
    open.pop_back();
    const SPtr<PartObject> sketch = AddSketch(open);
    const SPtr<PartObject> boss = AddExtrusion(*sketch, {});
    EXPECT_EQ(sketch->GetObjectError(), builderr::OpenProfile);
    EXPECT_EQ(boss->GetObjectError(), builderr::OpenProfile);
    EXPECT_FALSE(boss->GetResult().item);
    EXPECT_FALSE(boss->GetResult().body);
    EXPECT_FALSE(Body());
}

TEST_F(PartFixture, CutWithoutABodyHasNothingToCut)
{
    const SPtr<PartObject> sketch = AddSketch(Rectangle(0, 0, 10, 10));
    extrusion::Parameters cut;
    cut.operationKind = OperationKind::cut;
    const SPtr<PartObject> cutter = AddExtrusion(*sketch, cut);
    EXPECT_EQ(cutter->GetObjectError(), builderr::NothingToCut);
    EXPECT_FALSE(Body());
}

TEST_F(PartFixture, DirectionsOfABoss)
{
    const SPtr<PartObject> sketch = AddSketch(Rectangle(0, 0, 10, 10));
    const struct
    {
        Direction direction;
        double side1, side2;
        double zMin, zMax;
    } cases[] = {
        {Direction::forward, 5, 7, 0, 5},
        {Direction::reverse, 5, 7, -7, 0},
        {Direction::both, 5, 7, -7, 5},
        // The middle plane's depth is the whole thickness, half on each side.
        {Direction::middlePlane, 5, 7, -2.5, 2.5},
    };
    for (const auto& c : cases) {
        extrusion::Parameters parameters;
        parameters.direction = c.direction;
        parameters.sides[0].depth = c.side1;
        parameters.sides[1].depth = c.side2;
        const SPtr<PartObject> boss = AddExtrusion(*sketch, parameters);
        ASSERT_TRUE(boss->GetResult().item);
        MbCube box;
        boss->GetResult().item->AddGabaritTo(box);
        EXPECT_NEAR(box.GetMin().z, c.zMin, 1e-9) << static_cast<int>(c.direction);
        EXPECT_NEAR(box.GetMax().z, c.zMax, 1e-9) << static_cast<int>(c.direction);
    }
}

TEST_F(PartFixture, ObjectTypeFollowsTheOperationKind)
{
    const SPtr<PartObject> sketch = AddSketch(Rectangle(0, 0, 10, 10));
    const SPtr<PartObject> boss = AddExtrusion(*sketch, {});
    extrusion::Parameters cut;
    cut.operationKind = OperationKind::cut;
    const SPtr<PartObject> cutter = AddExtrusion(*sketch, cut);
    EXPECT_EQ(boss->GetObjType(), extrusion::bossType);
    EXPECT_EQ(cutter->GetObjType(), extrusion::cutType);
    EXPECT_TRUE(boss->QueryInterfaceCast(extrusion::kind));
}

TEST_F(PartFixture, UnsupportedVariantsFailByName)
{
    const SPtr<PartObject> sketch = AddSketch(Rectangle(0, 0, 10, 10));
    extrusion::Parameters drafted;
    drafted.sides[0].draftValue = 3.0;
    EXPECT_EQ(AddExtrusion(*sketch, drafted)->GetObjectError(), builderr::NotSupported);

    ParamRecord upToObject = extrusion::MakeRecord({});
    upToObject.Set("profiles", RefList{ReferenceTo(*sketch)});
    upToObject.Set("side1.endType", std::int64_t{3});
    EXPECT_EQ(Add(extrusion::kind, upToObject)->GetObjectError(), builderr::NotSupported);

    extrusion::Parameters flat;
    flat.sides[0].depth = 0.0;
    EXPECT_EQ(AddExtrusion(*sketch, flat)->GetObjectError(), builderr::BadSize);
}

TEST_F(PlateWithHole, SavedReopenedAndRebuiltKeepsItsVolume)
{
    Build(10.0);
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document) << std::string(opened.result.text.begin(),
                                                opened.result.text.end());
    const PartRebuildResult& part = opened.document->GetModel().GetPart();
    ASSERT_EQ(part.GetCountObject(), Part().GetCountObject());
    for (std::size_t i = 0; i < part.GetCountObject(); ++i)
        EXPECT_EQ(part.GetObject(i)->GetObjectError(), builderr::None) << i;
    const SPtr<const MbSolid> reopened = rebuild::GetBodyBefore(part, nullptr);
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(Mass(*reopened).volume, Mass(*Body()).volume, 1e-9);
    EXPECT_EQ(FaceNames(*reopened), FaceNames(*Body()));
}
