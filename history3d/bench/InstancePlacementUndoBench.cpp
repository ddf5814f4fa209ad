// Undo and redo of one instance's placement in an assembly of N part instances (none fixed, so
// the mate group's place keeper takes every one): the record keeps a flat copy of the places,
// and the step puts back only the instance that moved. Compare 100 with 1,000.
#include <benchmark/benchmark.h>

#include "history3d/IManager.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Placement.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/HeldDocument.h"

namespace {

IfAssmComponent* Instance(PartObject* object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object));
}

void BM_PlacementUndoRedo(benchmark::State& state)
{
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    for (int i = 0; i < state.range(0); ++i) {
        SPtr<PartObject> instance = controller::instance::Create(
            assembly.Top(), *part, {}, MbPlacement3D(MbCartPoint3D(10.0 * i, 0, 0)));
        controller::RunLocked(controller::instance::Add(assembly.Top(), *Instance(instance.get())));
    }
    const std::unique_ptr<undoredo::IManager> manager = undoredo::CreateManager(assembly.get());
    IfAssmComponent* moved =
        Instance(assembly.Top().ReturnPartRebuildResult()->GetInstances()[state.range(0) / 2]);
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        controller::RunLocked(
            controller::instance::placement::Set(*moved, MbPlacement3D(MbCartPoint3D(0, 0, 99))));
    }
    for (auto _ : state) {
        manager->Undo();
        manager->Redo();
    }
    if (!(moved->GetPlacement().GetOrigin() == MbCartPoint3D(0, 0, 99)))
        state.SkipWithError("the placement did not come back");
}
BENCHMARK(BM_PlacementUndoRedo)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
