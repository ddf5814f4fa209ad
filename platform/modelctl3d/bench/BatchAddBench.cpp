// One controller addition of N objects in one batch (as undo of "delete all" makes it), and one
// deletion of them all, for N from 1,000 to 16,000: the time must grow linearly with N.
#include <benchmark/benchmark.h>

#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

// Adds N new objects in one batch, timed when `timeAdd`; then deletes them all in one batch, timed
// when not.
void Batch(benchmark::State& state, bool timeAdd)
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
        IfComponent& top = document->GetModel().GetTopComponent();
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (std::size_t i = 0; i < count; ++i) {
            objects.push_back(PartObjectRegistrar::Get().CreateByClassName(
                kind->className, *document->GetUniqueName()));
            features.push_back(objects.back().get());
        }
        if (timeAdd)
            state.ResumeTiming();
        const int added = controller::RunLocked(controller::feature::Add(
            top, features, nullptr, false, controller::feature::AfterAdd::none));
        if (timeAdd)
            state.PauseTiming();
        else
            state.ResumeTiming();
        const int deleted = controller::RunLocked(
            controller::feature::Delete(top, features, {}, true, false, true));
        if (!timeAdd)
            state.PauseTiming();

        if (added != 1 || deleted != 1)
            state.SkipWithError("refused");
        objects.clear();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

void BatchAddition(benchmark::State& state)
{
    Batch(state, true);
}

void BatchDeletion(benchmark::State& state)
{
    Batch(state, false);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (int count = 1000; count <= 16000; count *= 2)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BatchAddition)->Apply(Sizes);
BENCHMARK(BatchDeletion)->Apply(Sizes);

} // namespace
