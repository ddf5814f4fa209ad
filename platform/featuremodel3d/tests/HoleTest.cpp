// Holes of every kind and bottom drilled into a block, against hand arithmetic; depths by value,
// through all and up to a bound; sizes kept across kinds; sizes that make no hole.
#include "BlockPart.h"
#include "Reopen.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/HoleProfile.h"
#include "featuremodel3d/HoleRecord.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace model;
using namespace blockpart;

namespace {

constexpr double pi = std::numbers::pi;

// Frustum of radii r1, r2 and height h.
double Frustum(double r1, double r2, double h)
{
    return pi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3.0;
}

class Holes : public BlockPart
{
protected:
    // A hole into the top face at (x, y); d 6, depth 12, flat bottom unless told.
    hole::Parameters Hole(std::initializer_list<std::pair<double, double>> at = {{20, 15}})
    {
        hole::Parameters parameters;
        parameters.baseSurface = operation::ItemRef(top);
        for (const auto& [x, y] : at)
            parameters.points.insert(parameters.points.end(), {x, y, c});
        parameters.diameter = 6.0;
        parameters.depth = 12.0;
        parameters.buttForm = hole::ButtForm::flat;
        return parameters;
    }

    SPtr<PartObject> Drill(const hole::Parameters& parameters)
    {
        return Add(hole::kind, hole::MakeRecord(parameters));
    }

    const MbName top = TopFace();
};

TEST_F(Holes, EachKindAndBottomTakesItsVolume)
{
    const double r = 3.0, h = 12.0;
    const double tan30 = std::tan(pi / 6.0);
    struct Case
    {
        const char* what;
        hole::HoleType type;
        hole::ButtForm bottom;
        std::int64_t mode;
        double removed;
    };
    const Case cases[] = {
        {"simple flat", hole::HoleType::simple, hole::ButtForm::flat, 0, pi * r * r * h},
        // A tip of 120 degrees: the cone is r / tan 60 high.
        {"simple cone", hole::HoleType::simple, hole::ButtForm::cone, 0,
         pi * r * r * h + pi * r * r * (r * tan30) / 3.0},
        {"simple sphere", hole::HoleType::simple, hole::ButtForm::sphere, 0,
         pi * r * r * h + 2.0 / 3.0 * pi * r * r * r},
        {"standard", hole::HoleType::standard, hole::ButtForm::flat, 0, pi * r * r * h},
        // Counterbore 10 wide, 4 deep.
        {"counterbore", hole::HoleType::counterbore, hole::ButtForm::flat, 0,
         pi * 25.0 * 4.0 + pi * r * r * (h - 4.0)},
        // Countersink 10 wide at 90 degrees: 2 deep.
        {"countersink by diameter", hole::HoleType::countersink, hole::ButtForm::flat, 0,
         Frustum(5.0, r, 2.0) + pi * r * r * (h - 2.0)},
        // Countersink 4 deep at 90 degrees: 14 wide.
        {"countersink by depth", hole::HoleType::countersink, hole::ButtForm::flat, 1,
         Frustum(7.0, r, 4.0) + pi * r * r * (h - 4.0)},
        // Counterdrill 10 wide, 4 deep, then a 90 degree cone 2 deep.
        {"counterdrill", hole::HoleType::counterdrill, hole::ButtForm::flat, 0,
         pi * 25.0 * 4.0 + Frustum(5.0, r, 2.0) + pi * r * r * (h - 6.0)},
        // Cone 10 wide at the top narrowing to the hole's diameter.
        {"conic", hole::HoleType::conic, hole::ButtForm::flat, 0, Frustum(5.0, r, h)},
    };
    for (const Case& item : cases) {
        hole::Parameters parameters = Hole();
        parameters.holeType = item.type;
        parameters.buttForm = item.bottom;
        parameters.spikeAngle = 120.0;
        parameters.profileDiameter = 10.0;
        parameters.profileDepth = 4.0;
        parameters.profileAngle = 90.0;
        parameters.countersinkMode = item.mode;
        const SPtr<PartObject> drilled = Drill(parameters);
        ASSERT_EQ(drilled->GetObjectError(), builderr::None) << item.what;
        EXPECT_EQ(drilled->GetObjType(), hole::objectType);
        ExpectVolume(*Body(), a * b * c - item.removed);
        ASSERT_EQ(controller::RunLocked(
                      controller::feature::Delete(Top(), {drilled.get()}, {}, false, false, false)),
                  1);
    }
}

TEST_F(Holes, AllPointsOneCutAndTheirFacesNamedApart)
{
    const SPtr<PartObject> drilled = Drill(Hole({{10, 10}, {30, 10}, {20, 20}}));
    ASSERT_EQ(drilled->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), a * b * c - 3.0 * pi * 9.0 * 12.0);
    const MbSNameMaker names(drilled->GetId().GetMainName());
    for (SimpleName p = 0; p < 3; ++p)
        EXPECT_NE(Body()->FindFaceByName(names.MakeFaceName(256 * p + 2, MbItemRole::lateralFace)),
                  nullptr)
            << p;
}

TEST_F(Holes, DepthThroughAllAndUpToABound)
{
    hole::Parameters through = Hole();
    through.depthType = hole::DepthType::throughAll;
    through.buttForm = hole::ButtForm::cone; // through all ends flat whatever the form
    SPtr<PartObject> drilled = Drill(through);
    ASSERT_EQ(drilled->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), a * b * c - pi * 9.0 * c);
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Delete(Top(), {drilled.get()}, {}, false, false, false)),
              1);

    // Up to a vertex or the face of the block's bottom: the bound decides, whichever depth type
    // is written. The sphere below the vertex lies outside the block.
    const MbCurveEdge* edge = Body()->FindEdgeByName(EdgeAt(*Body(), {a / 2, 0, 0}));
    ASSERT_TRUE(edge);
    const struct
    {
        MbName bound;
        hole::DepthType type;
    } bounds[] = {{edge->GetBegVertex()->GetName(), hole::DepthType::upToFace},
                  {FaceAt(*Body(), {a / 2, b / 2, 0}), hole::DepthType::upToVertex}};
    for (const auto& bound : bounds) {
        hole::Parameters bounded = Hole();
        bounded.depthType = bound.type;
        bounded.depthObject = {operation::ItemRef(bound.bound)};
        bounded.buttForm = hole::ButtForm::sphere;
        drilled = Drill(bounded);
        ASSERT_EQ(drilled->GetObjectError(), builderr::None);
        ExpectVolume(*Body(), a * b * c - pi * 9.0 * c);
        ASSERT_EQ(controller::RunLocked(controller::feature::Delete(Top(), {drilled.get()}, {},
                                                                    false, false, false)),
                  1);
    }
}

TEST_F(Holes, SizesStayInTheRecordAcrossKinds)
{
    hole::Parameters parameters = Hole();
    parameters.holeType = hole::HoleType::counterbore;
    parameters.profileDiameter = 11.0;
    SPtr<PartObject> drilled = Drill(parameters);
    for (const hole::HoleType type : {hole::HoleType::simple, hole::HoleType::noProfile,
                                      hole::HoleType::standard, hole::HoleType::counterbore}) {
        hole::Parameters read = *hole::ReadRecord(drilled->GetRecord());
        read.holeType = type;
        Update(*drilled, hole::MakeRecord(read));
        const hole::Parameters after = *hole::ReadRecord(drilled->GetRecord());
        EXPECT_EQ(after.holeType, type);
        EXPECT_EQ(after.diameter, 6.0);
        EXPECT_EQ(after.depth, 12.0);
        EXPECT_EQ(after.profileDiameter, 11.0);
        EXPECT_EQ(drilled->GetObjectError(), builderr::None);
    }
}

TEST_F(Holes, SizesThatMakeNoHoleFailByName)
{
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        void (*change)(hole::Parameters&);
        unsigned code;
    };
    const Case cases[] = {
        {"NaN diameter", [](hole::Parameters& p) { p.diameter = nan; }, builderr::BadSize},
        {"infinite depth", [](hole::Parameters& p) { p.depth = inf; }, builderr::BadSize},
        {"zero diameter", [](hole::Parameters& p) { p.diameter = 0.0; }, builderr::BadSize},
        {"negative depth", [](hole::Parameters& p) { p.depth = -1.0; }, builderr::BadSize},
        {"huge depth", [](hole::Parameters& p) { p.depth = 1e8; }, builderr::BadSize},
        {"point at infinity", [](hole::Parameters& p) { p.points[0] = inf; }, builderr::BadSize},
        {"counterbore narrower than the hole",
         [](hole::Parameters& p) {
             p.holeType = hole::HoleType::counterbore;
             p.profileDiameter = 4.0;
         },
         builderr::BadSize},
        {"countersink angle 180",
         [](hole::Parameters& p) {
             p.holeType = hole::HoleType::countersink;
             p.profileAngle = 180.0;
         },
         builderr::BadSize},
        {"cone tip of 0 degrees",
         [](hole::Parameters& p) {
             p.buttForm = hole::ButtForm::cone;
             p.spikeAngle = 0.0;
         },
         builderr::BadSize},
        {"library hole", [](hole::Parameters& p) { p.holeType = hole::HoleType::library; },
         builderr::KernelCannot},
        {"kind 9", [](hole::Parameters& p) { p.holeType = static_cast<hole::HoleType>(9); },
         builderr::BadRecord},
        {"no point", [](hole::Parameters& p) { p.points.clear(); }, builderr::BadRecord},
        {"a side face that is no face",
         [](hole::Parameters& p) { p.baseSurface = operation::ItemRef(MbName{9, 9}); },
         builderr::MissingReference},
        {"a bound above the face",
         [](hole::Parameters& p) {
             p.depthType = hole::DepthType::upToFace;
             p.depthObject = {p.baseSurface};
         },
         builderr::BoundNotReached},
    };
    for (const Case& item : cases) {
        hole::Parameters parameters = Hole();
        item.change(parameters);
        EXPECT_EQ(Drill(parameters)->GetObjectError(), item.code) << item.what;
        ExpectVolume(*Body(), a * b * c);
    }
}

TEST_F(Holes, ReopenedHolesDrillTheSameBody)
{
    hole::Parameters parameters = Hole({{10, 10}, {30, 20}});
    parameters.holeType = hole::HoleType::countersink;
    Drill(parameters);
    ExpectSameAfterReopen(Document(), *Body());
}

} // namespace
