// Undo of one placement change in an assembly of N part instances, none fixed (every instance is
// one the mate solver may move, so the record's snapshot of the place keeper holds all N): the
// step as recorded (the snapshot taken, the placement changed), its first undo (which finds the
// one component that moved among the N) and the undo and redo after it, which hold only that
// one. Only the snapshot and the first undo may grow with N.
#include <benchmark/benchmark.h>

#include <chrono>

#include "history3d/IManager.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Placement.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"

namespace {

IfAssmComponent* Instance(PartObject& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
}

struct PlacedAssembly
{
    explicit PlacedAssembly(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            SPtr<PartObject> instance = controller::instance::Create(
                assembly.Top(), *part, {}, MbPlacement3D(MbCartPoint3D(10.0 * i, 0, 0)));
            controller::RunLocked(controller::instance::Add(assembly.Top(), *Instance(*instance)));
            instances.push_back(instance);
        }
    }

    // One placement changed in its own step.
    void Place(double z)
    {
        const std::unique_ptr<ISequencingOfActions> step = manager->BeginTransaction();
        controller::RunLocked(controller::instance::placement::Set(
            *Instance(*instances[instances.size() / 2]), MbPlacement3D(MbCartPoint3D(0, 0, z))));
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<undoredo::IManager> manager = undoredo::CreateManager(assembly.get());
    std::vector<SPtr<PartObject>> instances;
};

void RecordPlacement(benchmark::State& state)
{
    PlacedAssembly placed(static_cast<std::size_t>(state.range(0)));
    double z = 0;
    for (auto _ : state)
        placed.Place(z += 1);
}

void UndoRedoPlacement(benchmark::State& state)
{
    PlacedAssembly placed(static_cast<std::size_t>(state.range(0)));
    placed.Place(5);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        placed.manager->Undo();
        placed.manager->Redo();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The first undo of a fresh step: the record still holds the snapshot of every movable component.
void FirstUndoPlacement(benchmark::State& state)
{
    PlacedAssembly placed(static_cast<std::size_t>(state.range(0)));
    double z = 0;
    for (auto _ : state) {
        placed.Place(z += 1);
        const auto start = std::chrono::steady_clock::now();
        placed.manager->Undo();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        placed.manager->DropLastRedo();
    }
}

BENCHMARK(RecordPlacement)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstUndoPlacement)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoRedoPlacement)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
