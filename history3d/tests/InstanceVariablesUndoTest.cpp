// Undo of a source's variables changed through an instance of an assembly: the change is told to
// the assembly, whose undo takes it back by the instance's path, also through a sub-assembly.
#include <gtest/gtest.h>

#include "history3d/IManager.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Variables.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;

IfAssmComponent& Insert(IfComponent& assembly, D3Document& source)
{
    SPtr<PartObject> object = controller::instance::Create(assembly, source, {}, MbPlacement3D());
    auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
    EXPECT_EQ(RunLocked(controller::instance::Add(assembly, *instance)), 1);
    return *instance;
}

// A part with the variable "a" = 1, inserted into a sub-assembly that the assembly inserts, and
// into the assembly itself.
class InstanceVariables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EquParVar start;
        start.Add(L"a", 1);
        ASSERT_EQ(RunLocked(controller::variables::Set(part.Top(), *GetParVariables(start))), 1);
        Insert(sub.Top(), *part);
        direct = &Insert(assembly.Top(), *part);
        nested = &Insert(assembly.Top(), *sub);
    }

    double A() const
    {
        return part.Top().ReturnPartRebuildResult()->GetEquParVar().Find(L"a")->value;
    }

    // Sets "a" through the component in a step of the assembly's undo.
    void SetThrough(IfComponent& component, double value)
    {
        EquParVar changed = part.Top().ReturnPartRebuildResult()->GetEquParVar();
        changed.SetValue(L"a", value);
        const std::unique_ptr<ISequencingOfActions> step = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::variables::Set(component, *GetParVariables(changed))), 1);
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument sub{SysDocumentType::dt_3DAssembly};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    IfAssmComponent* direct = nullptr;
    IfAssmComponent* nested = nullptr;
};

TEST_F(InstanceVariables, AChangeThroughAnInstanceIsUndoneRedoneAndUndoneByTheAssembly)
{
    IfComponent* inNested = nested->GetComponent()->GetSubComponent(0);
    ASSERT_TRUE(inNested);
    for (IfComponent* through : {direct->GetComponent(), inNested}) {
        SetThrough(*through, 5);
        ASSERT_EQ(A(), 5);
        for (int round = 0; round < 2; ++round) {
            manager->Undo();
            EXPECT_EQ(A(), 1) << round;
            if (round == 0) {
                manager->Redo();
                EXPECT_EQ(A(), 5);
            }
        }
        EXPECT_FALSE(manager->CanUndoRedo(true));
        manager->ClearHistory();
    }
}

TEST_F(InstanceVariables, TheSourceItselfChangedRecordsNothingInTheAssembly)
{
    SetThrough(part.Top(), 5);
    EXPECT_EQ(A(), 5);
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

} // namespace
} // namespace undoredo::tests
