// Undo of a solve that moves an instance inside a flexible sub-assembly: the assembly's step
// puts it back inside the sub-assembly and redo moves it again.
#include <gtest/gtest.h>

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
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

IfAssmComponent& I(const SPtr<PartObject>& object)
{
    return *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
}

SPtr<PartObject> Insert(IfComponent& assembly, D3Document& source, const MbPlacement3D& at)
{
    SPtr<PartObject> object = controller::instance::Create(assembly, source, {}, at);
    EXPECT_EQ(RunLocked(controller::instance::Add(assembly, I(object))), 1);
    return object;
}

class FlexibleSubAssemblyUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("FlexUndoBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        // Inside: the upper box stands on the fixed lower one by a mate of the sub-assembly.
        lower = Insert(sub.Top(), *part, MbPlacement3D());
        upper = Insert(sub.Top(), *part, MbPlacement3D(MbCartPoint3D(3, 4, 45)));
        ASSERT_EQ(RunLocked(controller::instance::Fix(sub.Top(), {&I(lower)}, true)), 1);
        Mate(sub.Top(), Face(FaceName(0, 0, 1), {lower}), Face(FaceName(0, 0, -1), {upper}));
        // Outside: a fixed box at x = 100 and the sub-assembly, fixed and flexible.
        wall = Insert(assembly.Top(), *part, MbPlacement3D(MbCartPoint3D(100, 0, 0)));
        shown = Insert(assembly.Top(), *sub, MbPlacement3D());
        ASSERT_EQ(RunLocked(controller::instance::Fix(assembly.Top(), {&I(wall), &I(shown)}, true)),
                  1);
        ASSERT_EQ(RunLocked(controller::instance::SetFlexible(assembly.Top(), {{&I(shown), 1}})),
                  1);
    }

    MbName FaceName(double x, double y, double z) const
    {
        const MbName name = testkit::FaceFacing(
            *model::rebuild::GetBodyBefore(*part.Top().ReturnPartRebuildResult(), nullptr),
            MbVector3D(x, y, z));
        EXPECT_NE(name, MbName()) << "no such face";
        return name;
    }
    static ObjectRef Face(const MbName& name, std::vector<SPtr<PartObject>> through)
    {
        ComponentPath path;
        for (const SPtr<PartObject>& object : through)
            path.Add(object->GetObjectId());
        return {name, model::mate::primitiveRef, path};
    }
    void Mate(IfComponent& in, const ObjectRef& a, const ObjectRef& b)
    {
        ParamRecord values;
        values.Set("first", a);
        values.Set("second", b);
        values.Set("alignment", std::int64_t{mate_solver::GCM_OPPOSITE});
        SPtr<PartObject> mate = model::mate::Make(in.GetModel()->GetUniqueName(), values);
        ASSERT_EQ(RunLocked(controller::mate::Prepare(&in, *mate, nullptr, false)), 1);
        ASSERT_EQ(RunLocked(controller::mate::Confirm(&in)), 1);
    }
    MbCartPoint3D Upper() const { return I(upper).GetPlacement().GetOrigin(); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("FlexUndoBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument sub{SysDocumentType::dt_3DAssembly};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    SPtr<PartObject> lower, upper, wall, shown;
};

TEST_F(FlexibleSubAssemblyUndo, AMovedInstanceInsideIsPutBackAndMovedAgain)
{
    const std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    ASSERT_NEAR(Upper().z, 30, 1e-6);
    {
        const std::unique_ptr<ISequencingOfActions> step = manager->BeginTransaction();
        Mate(assembly.Top(), Face(FaceName(-1, 0, 0), {wall}),
             Face(FaceName(1, 0, 0), {shown, upper}));
    }
    ASSERT_NEAR(Upper().x, 90, 1e-6);
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_NEAR(Upper().x, 3, 1e-6) << round;
        EXPECT_NEAR(Upper().z, 30, 1e-6) << round;
        manager->Redo();
        EXPECT_NEAR(Upper().x, 90, 1e-6) << round;
    }
}

} // namespace
} // namespace undoredo::tests
