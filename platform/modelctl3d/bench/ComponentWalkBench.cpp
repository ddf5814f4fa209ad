// Walking every component of an assembly: one of N part instances, and one holding a
// sub-assembly of N part instances (every component of the sub-assembly shown once more below
// its instance). The time must grow linearly with the components visited.
#include <benchmark/benchmark.h>

#include "modelctl3d/Instance.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "testkit/HeldDocument.h"

namespace {

// Inserts the source's main embodiment into the assembly's own component `count` times.
void Insert(testkit::HeldDocument& assembly, testkit::HeldDocument& source, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        SPtr<PartObject> instance =
            controller::instance::Create(assembly.Top(), *source, {}, MbPlacement3D());
        controller::RunLocked(controller::instance::Add(
            assembly.Top(),
            *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))));
    }
}

void Walk(benchmark::State& state, IfComponent& top, std::size_t expected)
{
    for (auto _ : state) {
        std::size_t visited = 0;
        ForEachComponent(&top, [&visited](IfComponent&) { ++visited; });
        if (visited != expected)
            state.SkipWithError("components missed");
        benchmark::DoNotOptimize(visited);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * expected));
}

void WalkInstances(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    Insert(assembly, part, count);
    Walk(state, assembly.Top(), count + 1);
}

void WalkThroughSubAssembly(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument sub{SysDocumentType::dt_3DAssembly};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    Insert(sub, part, count);
    Insert(assembly, sub, 1);
    Walk(state, assembly.Top(), count + 2);
}

// Finding the last instance of the assembly by its component.
void FindLastInstance(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    Insert(assembly, part, count);
    IfComponent& top = assembly.Top();
    const IfComponent* last = top.GetSubComponent(top.GetSubComponentCount() - 1);
    for (auto _ : state) {
        IfComponent* found = FindSubComponent(&top, last);
        if (found != last)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(WalkInstances)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkThroughSubAssembly)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindLastInstance)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
