// One controller addition of N objects in one batch (as undo of "delete all" makes it), for N
// from 1,000 to 16,000: the time must grow linearly with N.
#include <benchmark/benchmark.h>

#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

void BatchAddition(benchmark::State& state)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = "BatchAddBenchProbe";
    kind->objectType = 239;
    kind->baseName = L"Probe";
    const auto registration = PartObjectRegistrar::Get().Register(kind);
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = D3Document::Create(SysDocumentType::dt_3DPart);
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (std::size_t i = 0; i < count; ++i) {
            objects.push_back(PartObjectRegistrar::Get().CreateByClassName(
                kind->className, *document->GetUniqueName()));
            features.push_back(objects.back().get());
        }
        state.ResumeTiming();

        const int added = controller::RunLocked(
            controller::feature::Add(document->GetModel().GetTopComponent(), features, nullptr,
                                     false, controller::feature::AfterAdd::none));

        state.PauseTiming();
        if (added != 1)
            state.SkipWithError("refused");
        objects.clear();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

BENCHMARK(BatchAddition)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

} // namespace
