// What recording, undoing and redoing a step costs in parts of different sizes: the step
// changes the part's last object, so its cost must not grow with the part.
#include "history3d/IManager.h"

#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

namespace feature = controller::feature;
using model::builder::impl::PartObjectRegistrar;

constexpr int variableCount = 20;

// A part of `count` objects of a kind without a builder, and a fixed number of variables.
class Part
{
public:
    explicit Part(int count)
    {
        if (!PartObjectRegistrar::Get().FindClass("BenchProbe")) {
            auto kind = std::make_shared<model::KindInfo>();
            kind->className = "BenchProbe";
            kind->objectType = 239;
            kind->baseName = L"Probe";
            m_kind = PartObjectRegistrar::Get().Register(kind);
        }
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (int i = 0; i < count; ++i) {
            objects.push_back(NewProbe(i));
            features.push_back(objects.back().get());
        }
        controller::RunLocked(
            feature::Add(Top(), features, nullptr, false, feature::AfterAdd::none));
        model::utils::Process(Top(), [&] {
            for (int i = 0; i < variableCount; ++i)
                document->GetModel().GetPart().GetEquParVar().Add(L"v" + std::to_wstring(i), i);
        });
        last = objects.back();
    }

    IfComponent& Top() { return document->GetModel().GetTopComponent(); }

    SPtr<PartObject> NewProbe(double value)
    {
        ParamRecord record;
        record.Set("value", value);
        return PartObjectRegistrar::Get().CreateByClassName("BenchProbe",
                                                            *document->GetUniqueName(), &record);
    }

    // Gives the last object a new value, in one step when recording.
    void ChangeLast(double value)
    {
        SPtr<PartObject> source = last->Duplicate();
        ParamRecord record = source->GetRecord();
        record.Set("value", value);
        source->SetRecord(record);
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        controller::RunLocked(
            feature::Update(Top(), *last, *source, feature::AfterUpdate::rebuild, false));
    }

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<undoredo::IManager> manager = undoredo::CreateManager(document.get());
    SPtr<PartObject> last;

private:
    model::builder::impl::PartObjectRegistrar::Registration m_kind;
};

// The change itself, with recording locked: what the recording adds is the difference.
void ChangeUnrecorded(benchmark::State& state)
{
    Part part(int(state.range(0)));
    part.manager->EnableRecording(false);
    double value = 0;
    for (auto _ : state)
        part.ChangeLast(++value);
}

void Record(benchmark::State& state)
{
    Part part(int(state.range(0)));
    double value = 0;
    for (auto _ : state)
        part.ChangeLast(++value);
}

// Undo (or redo) of a step that changed the last object; the other direction runs untimed
// in between.
void UndoRedo(benchmark::State& state, bool undo)
{
    Part part(int(state.range(0)));
    part.ChangeLast(1);
    if (!undo)
        part.manager->Undo();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        undo ? part.manager->Undo() : part.manager->Redo();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        undo ? part.manager->Redo() : part.manager->Undo();
    }
}

void Undo(benchmark::State& state)
{
    UndoRedo(state, true);
}

void Redo(benchmark::State& state)
{
    UndoRedo(state, false);
}

BENCHMARK(ChangeUnrecorded)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Record)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Undo)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Redo)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
