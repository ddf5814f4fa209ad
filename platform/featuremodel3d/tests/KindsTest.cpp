// The solid feature kinds as the registrar knows them, the symbolic thread, and the kinds the
// kernel here cannot build.
#include "BlockPart.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ChamferRecord.h"
#include "featuremodel3d/DraftRecord.h"
#include "featuremodel3d/FullFilletRecord.h"
#include "featuremodel3d/HoleRecord.h"
#include "featuremodel3d/LoftRecord.h"
#include "featuremodel3d/ScaleRecord.h"
#include "featuremodel3d/SplitRecord.h"
#include "featuremodel3d/SweepRecord.h"
#include "featuremodel3d/ThreadRecord.h"

using namespace model;
using namespace blockpart;

namespace {

TEST(SolidFeatureKinds, RegisteredByKeyWithClassNameAndObjectType)
{
    const struct
    {
        unsigned kind;
        const char* className;
        unsigned objectType;
    } kinds[] = {
        {2058, "FilletOperation", 28},  {2059, "FullFilletOperation", 251},
        {2060, "ChamferOperation", 29}, {2063, "ShellOperation", 33},
        {2288, "HoleOper3D", 207},      {2309, "SymbolicThread", 55},
        {2083, "LoftOperation", 22},    {2055, "EvolutionOperation", 21},
        {2438, "PipeOperation", 321},   {2084, "DraftOperation", 54},
        {2375, "DraftFromEdges", 282},  {2192, "RangingOperation", 137},
        {2354, "SplitSolidOp", 263},    {2325, "CutOperation", 240},
        {2081, "RibOperation", 30},     {2090, "AggregateOperation", 107},
    };
    D3Model model;
    for (const auto& expected : kinds) {
        const SPtr<PartObject> object = builder::impl::PartObjectRegistrar::Get().Create(
            expected.kind, model.GetUniqueName(), nullptr);
        ASSERT_TRUE(object) << expected.kind;
        EXPECT_EQ(object->GetKind().className, expected.className);
        EXPECT_EQ(object->GetObjType(), expected.objectType) << expected.className;
    }
}

TEST(SolidFeatureKinds, ObjectTypesFollowTheBooleanResult)
{
    const struct
    {
        std::int64_t result;
        unsigned loft, sweep;
    } cases[] = {{0, 22, 21}, {1, 17, 16}, {2, 26, 25}, {3, 26, 25}};
    D3Model model;
    for (const auto& item : cases) {
        loft::Parameters lofted;
        lofted.operationResult = static_cast<loft::OperationResult>(item.result);
        sweep::Parameters swept;
        swept.operationResult = item.result;
        const ParamRecord loftRecord = loft::MakeRecord(lofted);
        const ParamRecord sweepRecord = sweep::MakeRecord(swept);
        EXPECT_EQ(builder::impl::PartObjectRegistrar::Get()
                      .Create(loft::kind, model.GetUniqueName(), &loftRecord)
                      ->GetObjType(),
                  item.loft);
        EXPECT_EQ(builder::impl::PartObjectRegistrar::Get()
                      .Create(sweep::kind, model.GetUniqueName(), &sweepRecord)
                      ->GetObjType(),
                  item.sweep);
    }
}

TEST_F(BlockPart, AThreadIsDrawnOnAFaceAndLeavesTheBody)
{
    thread::Parameters parameters;
    parameters.baseObject = {operation::ItemRef(TopFace())};
    parameters.values.pitch = 1.5;
    const SPtr<PartObject> drawn = Add(thread::kind, thread::MakeRecord(parameters));
    EXPECT_EQ(drawn->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), a * b * c);

    parameters.values.pitch = 0.0;
    EXPECT_EQ(Add(thread::kind, thread::MakeRecord(parameters))->GetObjectError(),
              builderr::BadSize);
    parameters.values.pitch = 1.5;
    parameters.baseObject = {operation::ItemRef(MbName{3, 3})};
    EXPECT_EQ(Add(thread::kind, thread::MakeRecord(parameters))->GetObjectError(),
              builderr::MissingReference);
}

TEST(ThreadValues, OneStorageForAThreadAndAHolesThread)
{
    thread::Values values;
    values.pitch = 1.25;
    values.threadAngle = 0.5; // radians, as kept
    values.standardFile = L"metric.thr";
    hole::Parameters drilled;
    drilled.thread = values;
    const std::optional<hole::Parameters> read = hole::ReadRecord(hole::MakeRecord(drilled));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->thread.pitch, 1.25);
    EXPECT_EQ(read->thread.threadAngle, 0.5);
    EXPECT_EQ(read->thread.standardFile, L"metric.thr");
    const ParamRecord record = hole::MakeRecord(*read);
    ASSERT_TRUE(record.GetAs<double>("thread.pitch"));
    EXPECT_EQ(*record.GetAs<double>("thread.pitch"), 1.25);
}

TEST_F(BlockPart, KindsTheKernelCannotBuildAreKeptWithTheirCode)
{
    fullfillet::Parameters round;
    round.faces[2] = {operation::ItemRef(TopFace())};
    const SPtr<PartObject> full = Add(fullfillet::kind, fullfillet::MakeRecord(round));
    EXPECT_EQ(full->GetObjectError(), builderr::KernelCannot);
    EXPECT_EQ(fullfillet::ReadRecord(full->GetRecord())->faces[2], round.faces[2]);
    EXPECT_EQ(Add(edgedraft::kind, edgedraft::MakeRecord({}))->GetObjectError(),
              builderr::KernelCannot);
    ExpectVolume(*Body(), a * b * c);
}

} // namespace
