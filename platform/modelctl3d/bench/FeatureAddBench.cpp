// Building a part of N objects by N feature additions through the controllers, with three
// subscribers taking part in every change: objects whose kind has no builder yet, and objects
// that each make the part's body anew (the body history and the kept bodies follow every
// addition). The time per addition must not grow with N.
#include <benchmark/benchmark.h>

#include <string>

#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "testkit/TestKinds.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

// Counts what it is told and defers one action per added batch, as the undo and editor
// subscribers do.
class CountingSubscriber : public model::D3ModelSubscriber
{
public:
    explicit CountingSubscriber(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyAddFeatures& n) override
    {
        return CreateActionOnDestoy([this, count = n.features.size()] { added += count; });
    }
    void CommitChanged(const model::ChangedModels&) override { ++commits; }

    std::size_t added = 0;
    std::size_t commits = 0;

private:
    const D3Document& m_document;
};

// Adds objects of the class one by one, each rebuilt as it comes.
void AddObjects(benchmark::State& state, const std::string& className)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = D3Document::Create(SysDocumentType::dt_3DPart);
        CountingSubscriber a(*document), b(*document), c(*document);
        IfComponent& top = document->GetModel().GetTopComponent();
        UniqueName& names = *document->GetUniqueName();
        state.ResumeTiming();

        for (std::size_t i = 0; i < count; ++i) {
            auto object = PartObjectRegistrar::Get().CreateByClassName(className, names);
            controller::RunLocked(controller::feature::Add(top, {object.get()}, nullptr, true,
                                                           controller::feature::AfterAdd::rebuild));
        }

        state.PauseTiming();
        if (a.added != count || b.commits != count || c.added != count)
            state.SkipWithError("subscribers missed additions");
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

void FeatureAdditions(benchmark::State& state)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->kind = testkit::TestKind(0);
    kind->className = "SampleRevolution";
    kind->objectType = 239;
    kind->baseName = L"Revolution";
    kind->defaults.Set("angle", 360.0);
    auto registration = PartObjectRegistrar::Get().Register(kind);
    AddObjects(state, kind->className);
}

void FeatureAdditionsMakingBodies(benchmark::State& state)
{
    auto kind = testkit::BodyKind("FeatureAddBenchBox", testkit::BoxBody);
    auto registration = PartObjectRegistrar::Get().Register(kind);
    AddObjects(state, kind->className);
}

BENCHMARK(FeatureAdditions)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(FeatureAdditionsMakingBodies)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

} // namespace
