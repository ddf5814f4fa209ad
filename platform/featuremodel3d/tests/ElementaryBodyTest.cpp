#include "PartFixture.h"

#include "partmodel3d/BuildErrors.h"

#include <numbers>

using namespace model;
using elementary::BlockPosition;
using elementary::SideMode;

namespace {

constexpr double pi = std::numbers::pi;

elementary::Parameters Box(double length, double width, double height)
{
    elementary::Parameters box;
    box.bodyType = ElementaryBodyType::blockBySizes;
    box.length = length;
    box.width = width;
    box.sides[0].height = height;
    return box;
}

elementary::Parameters Cylinder(const MbCartPoint3D& base, double diameter, double height)
{
    elementary::Parameters cylinder;
    cylinder.bodyType = ElementaryBodyType::cylinder;
    cylinder.placement = MbPlacement3D(base);
    cylinder.diameter = diameter;
    cylinder.sides[0].height = height;
    return cylinder;
}

} // namespace

TEST_F(PartFixture, BoxWithACylinderCutThrough)
{
    const SPtr<PartObject> box = Add(elementary::kind, elementary::MakeRecord(Box(100, 50, 20)));
    elementary::Parameters hole = Cylinder({40, 20, 20}, 10, 20);
    hole.operationResult = elementary::OperationResult::cut;
    hole.forwardDirection = false;
    const SPtr<PartObject> cutter = Add(elementary::kind, elementary::MakeRecord(hole));
    ASSERT_EQ(box->GetObjectError(), builderr::None);
    ASSERT_EQ(cutter->GetObjectError(), builderr::None);
    EXPECT_EQ(box->GetObjType(), 303u);
    EXPECT_EQ(cutter->GetObjType(), 302u);
    const InertiaProperties mass = Mass(*Body());
    const double volume = 100.0 * 50.0 * 20.0 - pi * 25.0 * 20.0;
    const double area =
        2.0 * (100.0 * 50.0 - pi * 25.0) + 2.0 * 150.0 * 20.0 + 2.0 * pi * 5.0 * 20.0;
    EXPECT_NEAR(mass.volume / volume, 1.0, 1e-9);
    EXPECT_NEAR(mass.area / area, 1.0, 1e-9);
}

TEST_F(PartFixture, BlockPositionsAndSides)
{
    const struct
    {
        BlockPosition position;
        bool lengthDirection, widthDirection;
        SideMode sideMode;
        MbCartPoint3D min, max;
    } cases[] = {
        {BlockPosition::corner, true, true, SideMode::oneSide, {0, 0, 0}, {8, 4, 2}},
        {BlockPosition::corner, false, false, SideMode::oneSide, {-8, -4, 0}, {0, 0, 2}},
        {BlockPosition::lengthSideMiddle,
         true,
         false,
         SideMode::symmetric,
         {-4, -4, -2},
         {4, 0, 2}},
        {BlockPosition::centre, true, true, SideMode::twoSides, {-4, -2, -3}, {4, 2, 2}},
    };
    for (const auto& c : cases) {
        elementary::Parameters block = Box(8, 4, 2);
        block.blockPosition = c.position;
        block.lengthDirection = c.lengthDirection;
        block.widthDirection = c.widthDirection;
        block.sideMode = c.sideMode;
        block.sides[1].height = 3;
        const SPtr<PartObject> body = Add(elementary::kind, elementary::MakeRecord(block));
        ASSERT_TRUE(body->GetResult().item);
        MbCube extent;
        body->GetResult().item->AddGabaritTo(extent);
        EXPECT_TRUE(extent.GetMin().IsSame(c.min, 1e-9)) << static_cast<int>(c.position);
        EXPECT_TRUE(extent.GetMax().IsSame(c.max, 1e-9)) << static_cast<int>(c.position);
    }
}

TEST_F(PartFixture, BodyTypesWithoutABuilderFailByName)
{
    for (const auto type : {ElementaryBodyType::sphere, ElementaryBodyType::blockByPoints,
                            ElementaryBodyType::coneByAngle, ElementaryBodyType::coneByHeight,
                            ElementaryBodyType::coneByArcs}) {
        elementary::Parameters body;
        body.bodyType = type;
        const SPtr<PartObject> object = Add(elementary::kind, elementary::MakeRecord(body));
        EXPECT_EQ(object->GetObjectError(), builderr::NoBuilder) << static_cast<int>(type);
        EXPECT_FALSE(object->GetResult().item);
    }
    EXPECT_FALSE(Body());
}
