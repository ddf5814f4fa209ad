// Drafts and scales of a part's block against hand arithmetic, and sizes that make no body.
#include "BlockPart.h"

#include "featuremodel3d/DraftRecord.h"
#include "featuremodel3d/ReliefRecord.h"
#include "featuremodel3d/RepositionRecord.h"
#include "featuremodel3d/ScaleRecord.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace model;
using namespace blockpart;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class Drafts : public BlockPart
{
protected:
    SPtr<PartObject> AddDraft(double angle, bool direction)
    {
        draft::Parameters parameters;
        parameters.angle = angle;
        parameters.direction = direction;
        parameters.objects = {operation::ItemRef(side)};
        parameters.baseObject = {operation::ItemRef(bottom)};
        return Add(draft::kind, draft::MakeRecord(parameters));
    }

    const MbName side = FaceAt(*Body(), {a, b / 2, c / 2});
    const MbName bottom = FaceAt(*Body(), {a / 2, b / 2, 0});
};

TEST_F(Drafts, ADraftedSideAddsOrTakesAWedge)
{
    const double angle = 10.0;
    const double wedge = 0.5 * c * c * b * std::tan(angle * std::numbers::pi / 180.0);
    double volumes[2] = {};
    for (const bool direction : {false, true}) {
        const SPtr<PartObject> drafted = AddDraft(angle, direction);
        ASSERT_EQ(drafted->GetObjectError(), builderr::None) << direction;
        EXPECT_EQ(drafted->GetObjType(), draft::objectType);
        volumes[direction] = Mass(*Body()).volume;
        EXPECT_NEAR(std::abs(volumes[direction] - a * b * c), wedge, 1e-9 * wedge);
        EXPECT_NE(Body()->FindFaceByName(side), nullptr);
        ASSERT_EQ(controller::RunLocked(
                      controller::feature::Delete(Top(), {drafted.get()}, {}, false, false, false)),
                  1);
    }
    EXPECT_NEAR(volumes[0] + volumes[1], 2.0 * a * b * c, 1e-9 * a * b * c);
}

TEST_F(Drafts, AnglesThatTiltNothingFailByName)
{
    for (const double angle : {0.0, 90.0, -90.0, 135.0, nan})
        EXPECT_EQ(AddDraft(angle, false)->GetObjectError(), builderr::BadSize) << angle;
    draft::Parameters unplanned;
    unplanned.objects = {operation::ItemRef(side)};
    EXPECT_EQ(Add(draft::kind, draft::MakeRecord(unplanned))->GetObjectError(),
              builderr::MissingReference);
    ExpectVolume(*Body(), a * b * c);
}

TEST_F(BlockPart, ScaledUniformlyAndByAxes)
{
    const std::vector<MbName> names = [&] {
        std::vector<MbName> all;
        for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
            all.push_back(Body()->GetFace(i)->GetName());
        return all;
    }();
    scale::Parameters parameters;
    parameters.placement = MbPlacement3D(MbCartPoint3D(a, b, c));
    parameters.factors = {2.0, 0.5, 3.0, 1.5};
    const SPtr<PartObject> scaled = Add(scale::kind, scale::MakeRecord(parameters));
    ASSERT_EQ(scaled->GetObjectError(), builderr::None);
    EXPECT_EQ(scaled->GetObjType(), scale::objectType);
    ExpectVolume(*Body(), 1.5 * 1.5 * 1.5 * a * b * c);
    for (const MbName& name : names)
        EXPECT_NE(Body()->FindFaceByName(name), nullptr);

    parameters.scaleType = 1;
    Update(*scaled, scale::MakeRecord(parameters));
    ASSERT_EQ(scaled->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), 2.0 * 0.5 * 3.0 * a * b * c);
    for (const MbName& name : names)
        EXPECT_NE(Body()->FindFaceByName(name), nullptr);
}

TEST_F(BlockPart, FactorsThatMakeNoBodyFailByName)
{
    for (const double factor : {0.0, -1.0, nan, std::numeric_limits<double>::infinity(), 1e8}) {
        scale::Parameters parameters;
        parameters.factors = {1.0, 1.0, 1.0, factor};
        EXPECT_EQ(Add(scale::kind, scale::MakeRecord(parameters))->GetObjectError(),
                  builderr::BadSize)
            << factor;
    }
    ExpectVolume(*Body(), a * b * c);
}

} // namespace

namespace {

TEST_F(BlockPart, RepositionedOrCopiedBeside)
{
    const MbName top = TopFace();
    reposition::Parameters parameters;
    parameters.placementTo = MbPlacement3D(MbCartPoint3D(100, 0, 0));
    const SPtr<PartObject> moved = Add(reposition::kind, reposition::MakeRecord(parameters));
    ASSERT_EQ(moved->GetObjectError(), builderr::None);
    EXPECT_EQ(moved->GetObjType(), reposition::objectType);
    MbCube box;
    Body()->AddGabaritTo(box);
    EXPECT_NEAR(box.GetMin().x, 100.0, 1e-9);
    EXPECT_NE(Body()->FindFaceByName(top), nullptr);

    parameters.copy = true;
    Update(*moved, reposition::MakeRecord(parameters));
    ASSERT_EQ(moved->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), 2.0 * a * b * c);
    EXPECT_NE(Body()->FindFaceByName(top), nullptr);
    const MbSNameMaker names(moved->GetId().GetMainName());
    EXPECT_NE(Body()->FindFaceByName(names.MakeFaceName(top.Hash(), MbItemRole::copyFace)),
              nullptr);
    const auto* done = Part().GetDetailSolid().GetOperationThreads(moved->GetObjectId());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->created.size(), 1u); // the copy is a body of its own

    parameters.placementTo = MbPlacement3D(MbCartPoint3D(1e8, 0, 0));
    Update(*moved, reposition::MakeRecord(parameters));
    EXPECT_EQ(moved->GetObjectError(), builderr::BadSize);
}

} // namespace

namespace {

TEST_F(BlockPart, AReliefOfTheTopsOutlineRaisedOrSunk)
{
    const MbName top = TopFace();
    std::vector<const MbCurveEdge*> edges;
    Body()->FindFaceByName(top)->GetEdges(edges);
    relief::Parameters parameters;
    parameters.faces = {operation::ItemRef(top)};
    for (const MbCurveEdge* edge : edges)
        parameters.curves.push_back(operation::ItemRef(edge->GetName()));
    parameters.depth = 2.0;
    for (const std::int64_t kind : {0, 1}) {
        parameters.resultKind = kind;
        const SPtr<PartObject> relief = Add(relief::kind, relief::MakeRecord(parameters));
        ASSERT_EQ(relief->GetObjectError(), builderr::None) << kind;
        EXPECT_EQ(relief->GetObjType(), relief::objectType);
        ExpectVolume(*Body(), a * b * (kind == 0 ? c + 2.0 : c - 2.0));
        ASSERT_EQ(controller::RunLocked(
                      controller::feature::Delete(Top(), {relief.get()}, {}, false, false, false)),
                  1);
    }
    parameters.faces.clear();
    EXPECT_EQ(Add(relief::kind, relief::MakeRecord(parameters))->GetObjectError(),
              builderr::BadRecord);
}

} // namespace
