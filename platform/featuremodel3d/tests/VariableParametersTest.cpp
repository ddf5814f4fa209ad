// The numbered parameters of the kinds, reached through IfVariableParametersOwner.
#include "featuremodel3d/ChamferRecord.h"
#include "featuremodel3d/ExtrusionRecord.h"
#include "featuremodel3d/FilletRecord.h"
#include "featuremodel3d/HoleRecord.h"
#include "featuremodel3d/LoftRecord.h"
#include "featuremodel3d/RibRecord.h"
#include "featuremodel3d/ShellRecord.h"
#include "featuremodel3d/SweepRecord.h"
#include "featuremodel3d/ThinRecord.h"
#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/UniqueName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace model;

SPtr<PartObject> Create(unsigned kind, const ParamRecord* record = nullptr)
{
    static UniqueName names;
    return builder::impl::PartObjectRegistrar::Get().Create(kind, names, record);
}

IfVariableParametersOwner* Owner(const PartObject& object)
{
    return static_cast<IfVariableParametersOwner*>(
        object.QueryInterfaceCast(IfVariableParametersOwner::InterfaceId));
}

TEST(VariableParameters, EachIdReadsItsNumber)
{
    struct Case
    {
        unsigned kind;
        unsigned id;
        std::string key;
    };
    const Case cases[] = {
        {fillet::kind, 42002, "radius"},       {fillet::kind, 42135, "chord"},
        {chamfer::kind, 42004, "angle"},       {chamfer::kind, 42005, "distance1"},
        {chamfer::kind, 42006, "distance2"},   {shell::kind, 42016, "thickness1"},
        {shell::kind, 42017, "thickness2"},    {hole::kind, 42080, "depth"},
        {hole::kind, 42082, "diameter"},       {hole::kind, 42460, "spikeAngle"},
        {loft::kind, 42830, "beginFactor"},    {loft::kind, 42137, "endFactor"},
        {pipe::kind, 42139, "outerDiameter"},  {pipe::kind, 42140, "innerDiameter"},
        {rib::kind, 42014, "angle"},           {rib::kind, 42016, "thin.thickness1"},
    };
    for (const Case& c : cases) {
        const SPtr<PartObject> object = Create(c.kind);
        ASSERT_TRUE(object) << c.kind;
        IfVariableParametersOwner* owner = Owner(*object);
        ASSERT_TRUE(owner) << c.kind;
        VarDouble var;
        ASSERT_TRUE(owner->GetVarParameter(c.id, var)) << c.kind << " " << c.id;
        EXPECT_EQ(var.value, *object->GetRecord().GetAs<double>(c.key)) << c.id;
        EXPECT_FALSE(owner->GetVarParameter(41999, var));
    }
}

TEST(VariableParameters, ThinWallsFollowOnceTheRecordHasOne)
{
    for (unsigned kind : {extrusion::kind, loft::kind, sweep::kind}) {
        ParamRecord record = Create(kind)->GetRecord();
        const SPtr<PartObject> plain = Create(kind, &record);
        VarDouble var;
        EXPECT_FALSE(Owner(*plain)->GetVarParameter(42016, var)) << kind;
        operation::WriteThin(record, {true, 0, 2.5, 1.5});
        const SPtr<PartObject> thin = Create(kind, &record);
        ASSERT_TRUE(Owner(*thin)->GetVarParameter(42017, var)) << kind;
        EXPECT_EQ(var.value, 1.5);
    }
}

TEST(VariableParameters, WritesGoToTheRecordAndReadsWriteNothing)
{
    const SPtr<PartObject> object = Create(chamfer::kind);
    IfVariableParametersOwner& owner = *Owner(*object);
    ASSERT_TRUE(owner.SetVarLimits(42005, 0.1, 5.0));

    EXPECT_EQ(owner.SetVarValue(42005, 7.0), VarWrite::Written);
    EXPECT_EQ(*object->GetRecord().GetAs<double>("distance1"), 7.0);
    VarDouble var;
    ASSERT_TRUE(owner.GetVarParameter(42005, var));
    EXPECT_FALSE(var.inRange);

    const ParamRecord before = object->GetRecord();
    EXPECT_EQ(owner.SetVarValue(42005, 7.0), VarWrite::Unchanged);
    ASSERT_TRUE(owner.GetVarParameter(42005, var));
    EXPECT_EQ(object->GetRecord(), before);

    EXPECT_EQ(owner.SetVarValue(42005, 2.0), VarWrite::Written);
    ASSERT_TRUE(owner.GetVarParameter(42005, var));
    EXPECT_TRUE(var.inRange);
    EXPECT_EQ(owner.SetVarValue(41999, 2.0), VarWrite::Missing);
}

TEST(VariableParameters, AnExpressionNamesTheVariableFollowed)
{
    const SPtr<PartObject> object = Create(fillet::kind);
    IfVariableParametersOwner& owner = *Owner(*object);
    EXPECT_FALSE(owner.HasVarParameter(L"r1"));
    ASSERT_TRUE(owner.SetVarExpression(42002, L"r1"));
    EXPECT_TRUE(owner.HasVarParameter(L"r1"));
    EXPECT_FALSE(owner.HasVarParameter(L"r"));
    EXPECT_FALSE(owner.HasVarParameter(L""));
    ASSERT_TRUE(owner.SetVarExpression(42002, L""));
    EXPECT_FALSE(owner.HasVarParameter(L"r1"));
    EXPECT_FALSE(owner.SetVarExpression(41999, L"r1"));
}

} // namespace
