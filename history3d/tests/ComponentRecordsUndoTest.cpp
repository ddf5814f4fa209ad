// Undo of a component's placement matrix and of an assembly's dismantle parameters: each record
// swaps its value with the model's, starting from the value before the change.
#include <gtest/gtest.h>

#include "geomix/MbAxis3D.h"
#include "history3d/IManager.h"
#include "history3d/Impl/ComponentRecords.h"
#include "modelctl3d/Component.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;

MbMatrix3D Turned(double angle)
{
    MbMatrix3D matrix;
    matrix.Rotate(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), angle);
    return matrix.Move(MbVector3D(angle, 0, 0));
}

bool Same(const MbMatrix3D& a, const MbMatrix3D& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            if (a.El(row, column) != b.El(row, column))
                return false;
    return true;
}

DismantleComponentsParameters Shifts(const std::vector<SPtr<PartObject>>& instances, double by)
{
    DismantleComponentsParameters params;
    for (const SPtr<PartObject>& instance : instances)
        params.shifts.push_back({instance->GetId(), MbVector3D(0, 0, by)});
    return params;
}

class ComponentRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            SPtr<PartObject> object =
                controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
            instances.push_back(object);
            ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), Instance(i))), 1);
        }
    }

    IfAssmComponent& Instance(std::size_t i)
    {
        return *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instances[i].get()));
    }
    int Change(controller::ModelActionPtr action)
    {
        const std::unique_ptr<ISequencingOfActions> step = manager->BeginTransaction();
        return RunLocked(std::move(action));
    }
    const MbMatrix3D& PartMatrix() { return AsAssembly3D(&part.Top())->GetPlacementMatrix(); }
    const DismantleComponentsParameters& Params()
    {
        return AsAssembly3D(&assembly.Top())->GetDismantleParams();
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    std::vector<SPtr<PartObject>> instances;
};

TEST_F(ComponentRecords, APlacementUndoneGivesBackTheMatrixBeforeNotTheIdentity)
{
    ASSERT_EQ(RunLocked(controller::component::SetPlacement(part.Top(), Turned(0.5))), 1);
    ASSERT_EQ(Change(controller::component::SetPlacement(*Instance(0).GetComponent(), Turned(1))),
              1);
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_TRUE(Same(PartMatrix(), Turned(0.5))) << round;
        manager->Redo();
        EXPECT_TRUE(Same(PartMatrix(), Turned(1))) << round;
    }
}

TEST_F(ComponentRecords, APlacementRecordOfAGoneComponentDoesNothing)
{
    const std::optional<CommandLocation> location =
        MakeCommandLocation(*manager, *Instance(0).GetComponent());
    ASSERT_TRUE(location);
    impl::SetComponentPlacement record(*location, *Instance(0).GetComponent());
    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {instances[0].get()}, {}, true,
                                                    true, false)),
              1);
    ASSERT_EQ(RunLocked(controller::component::SetPlacement(part.Top(), Turned(2))), 1);
    EXPECT_TRUE(record.Undo());
    EXPECT_TRUE(Same(PartMatrix(), Turned(2)));
}

TEST_F(ComponentRecords, DismantleParametersSwapAndLetGoOfDeletedInstances)
{
    const DismantleComponentsParameters first = Shifts(instances, 10);
    const DismantleComponentsParameters second = Shifts(instances, 20);
    ASSERT_EQ(RunLocked(controller::component::SetDismantleParams(assembly.Top(), first)), 1);
    ASSERT_EQ(Change(controller::component::SetDismantleParams(assembly.Top(), second)), 1);
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_EQ(Params(), first) << round;
        manager->Redo();
        EXPECT_EQ(Params(), second) << round;
    }

    // An instance deleted without undo: the parameters given back name the other one only.
    const std::optional<CommandLocation> location = MakeCommandLocation(*manager, assembly.Top());
    ASSERT_TRUE(location);
    impl::ParsDiversity record(*location, first);
    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {instances[1].get()}, {}, true,
                                                    true, false)),
              1);
    EXPECT_TRUE(record.Undo());
    EXPECT_EQ(Params(), Shifts({instances[0]}, 10));
}

} // namespace
} // namespace undoredo::tests
