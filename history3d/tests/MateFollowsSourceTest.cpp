// A mate on the faces of a real block follows the block when its part is rebuilt taller: the
// assembly placed again by its mates stands the mated box on the new top face, and undo of the
// move puts it back.
#include <gtest/gtest.h>

#include "featuremodel3d/ElementaryBodyRecord.h"
#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/Mate.h"
#include "modelctl3d/Placement.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

IfAssmComponent* Instance(const SPtr<PartObject>& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
}

SPtr<PartObject> Block(UniqueName& names, double height)
{
    model::elementary::Parameters block;
    block.length = block.width = 10;
    block.sides[0].height = height;
    const ParamRecord record = model::elementary::MakeRecord(block);
    return PartObjectRegistrar::Get().Create(model::elementary::kind, names, &record);
}

// The name of the face of the part's body whose outer normal is +Z or -Z.
MbName Face(IfComponent& part, double z)
{
    const SPtr<const MbSolid> solid =
        model::rebuild::GetBodyBefore(*part.ReturnPartRebuildResult(), nullptr);
    return solid ? testkit::FaceFacing(*solid, MbVector3D(0, 0, z)) : MbName();
}

TEST(MateFollowsSource, TheMatedBoxStandsOnTheRebuiltTopFace)
{
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    SPtr<PartObject> block = Block(*part->GetUniqueName(), 10);
    ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {block.get()}, nullptr, false,
                                                 controller::feature::AfterAdd::rebuild)),
              1);
    SPtr<PartObject> base =
        controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
    SPtr<PartObject> upper = controller::instance::Create(assembly.Top(), *part, {},
                                                          MbPlacement3D(MbCartPoint3D(1, 2, 50)));
    ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), *Instance(base))), 1);
    ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), *Instance(upper))), 1);
    ASSERT_EQ(RunLocked(controller::instance::Fix(assembly.Top(), {Instance(base)}, true)), 1);
    ParamRecord values;
    values.Set("first", ObjectRef{Face(part.Top(), 1), model::mate::primitiveRef,
                                  ComponentPath{base->GetObjectId()}});
    values.Set("second", ObjectRef{Face(part.Top(), -1), model::mate::primitiveRef,
                                   ComponentPath{upper->GetObjectId()}});
    values.Set("alignment", std::int64_t{mate_solver::GCM_OPPOSITE});
    SPtr<PartObject> mate = model::mate::Make(assembly->GetModel().GetUniqueName(), values);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    ASSERT_NEAR(Instance(upper)->GetPlacement().GetOrigin().z, 10, 1e-7);

    SPtr<PartObject> taller = Block(*part->GetUniqueName(), 25);
    ASSERT_EQ(RunLocked(controller::feature::Update(
                  part.Top(), *block, *taller, controller::feature::AfterUpdate::rebuild, false)),
              1);
    const std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(assembly.Top())), 1);
    }
    EXPECT_NEAR(Instance(upper)->GetPlacement().GetOrigin().z, 25, 1e-7);
    EXPECT_NEAR(Instance(upper)->GetPlacement().GetOrigin().x, 1, 1e-5) << "no motion in the plane";
    manager->Undo();
    EXPECT_NEAR(Instance(upper)->GetPlacement().GetOrigin().z, 10, 1e-7);
}

} // namespace
} // namespace undoredo::tests
