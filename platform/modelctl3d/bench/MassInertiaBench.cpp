// Mass-inertia of an assembly of N instances of 10 parts, after each part's body was rebuilt:
// each part's body is integrated by the kernel once, whatever the number of instances showing
// it, so the time grows with the parts and only by a little arithmetic per instance.
#include <benchmark/benchmark.h>

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/MassInertia.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;
constexpr std::size_t parts = 10;

void AssemblyOfInstances(benchmark::State& state)
{
    const auto instances = static_cast<std::size_t>(state.range(0));
    const PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("MassBenchCylinder", testkit::CylinderBody));
    std::vector<std::unique_ptr<testkit::HeldDocument>> sources;
    for (std::size_t i = 0; i < parts; ++i) {
        sources.push_back(std::make_unique<testkit::HeldDocument>(SysDocumentType::dt_3DPart));
        PartRebuildResult& part = (*sources.back())->GetModel().GetPart();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName(
                        "MassBenchCylinder", (*sources.back())->GetModel().GetUniqueName()),
                    part.GetCountObject());
    }
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    for (std::size_t i = 0; i < instances; ++i) {
        const MbPlacement3D place(MbCartPoint3D(10.0 * static_cast<double>(i), 0, 0));
        SPtr<PartObject> object = controller::instance::Create(
            assembly.Top(), **sources[i % parts], {}, place);
        controller::RunLocked(controller::instance::Add(
            assembly.Top(),
            *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()))));
    }
    auto& owner = *QueryInterface<IfMixDataOwner>(&assembly.Top());
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& source : sources)
            model::rebuild::BuildFrom((*source)->GetModel().GetPart(), nullptr);
        state.ResumeTiming();
        MixData data(&assembly.Top());
        if (!GetMixData(owner, data, IfMixDataOwner::WholeComponent, 0.1))
            state.SkipWithError("not calculated");
        benchmark::DoNotOptimize(data.GetMass());
    }
}
BENCHMARK(AssemblyOfInstances)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
