// What recording, undoing and redoing one step of each kind costs in parts of 100, 1,000 and
// 10,000 objects. Every step changes one object at the end of the part (or the variables), so
// none of the three may grow with the part; only the metadata bracket may grow with the
// metadata the document holds.
//
// Each iteration records the step, undoes it, redoes it and undoes it again, so that the part is
// as it was; only the phase asked for is timed, over a fixed number of iterations (the untimed
// phases would otherwise run as many times as the timed one needs to fill the minimum time).
#include "history3d/IManager.h"

#include "modelctl3d/Feature.h"
#include "modelctl3d/Layers.h"
#include "modelctl3d/Variables.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "prodmeta/IProductGeometryObjects3D.h"
#include "prodmeta/IfMetaProductData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace feature = controller::feature;
using model::builder::impl::PartObjectRegistrar;

enum class Phase { record, undo, redo };

// A part of `count` objects: probes of a kind without a builder, the one before last a folder;
// with metadata, every object carries an information object linked to it.
class Part
{
public:
    Part(int count, bool metadata)
    {
        for (const char* name : {"UndoStepsProbe", "UndoStepsFolder"})
            if (!PartObjectRegistrar::Get().FindClass(name)) {
                auto kind = std::make_shared<model::KindInfo>();
                kind->className = name;
                kind->objectType = 239;
                kind->baseName = L"Probe";
                kind->folder = std::string(name) == "UndoStepsFolder";
                m_kinds.push_back(PartObjectRegistrar::Get().Register(kind));
            }
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (int i = 0; i < count; ++i) {
            objects.push_back(i == count - 2 ? New("UndoStepsFolder", 0)
                                             : New("UndoStepsProbe", i));
            features.push_back(objects.back().get());
        }
        controller::RunLocked(
            feature::Add(Top(), features, nullptr, false, feature::AfterAdd::none));
        model::utils::Process(Top(), [&] {
            for (int i = 0; i < 20; ++i)
                Variables().Add(L"v" + std::to_wstring(i), i);
        });
        if (metadata)
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const UniqueMetaObjectKey key = i + 1;
                document->GetProductData().Add({key, {{L"name", std::to_wstring(i)}}});
                document->GetProductGeometryObjects().Link(
                    {key, {}, objects[i]->GetId(), objects[i]->GetObjType()});
            }
        folder = objects[objects.size() - 2];
        last = objects.back();
        manager->ClearHistory();
    }

    IfComponent& Top() { return document->GetModel().GetTopComponent(); }
    EquParVar& Variables() { return document->GetModel().GetPart().GetEquParVar(); }

    SPtr<PartObject> New(const char* className, double value)
    {
        ParamRecord record;
        record.Set("value", value);
        return PartObjectRegistrar::Get().CreateByClassName(className, *document->GetUniqueName(),
                                                            &record);
    }

    void Change(controller::ModelActionPtr action)
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        controller::RunLocked(std::move(action));
    }

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<undoredo::IManager> manager = undoredo::CreateManager(document.get());
    SPtr<PartObject> folder;
    SPtr<PartObject> last;

private:
    std::vector<PartObjectRegistrar::Registration> m_kinds;
};

using Step = std::function<void(Part&)>;

void Run(benchmark::State& state, const Step& step, Phase phase, bool metadata = false)
{
    Part part(int(state.range(0)), metadata);
    const auto timed = [&](Phase which, const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (which == phase)
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        timed(Phase::record, [&] { step(part); });
        timed(Phase::undo, [&] { part.manager->Undo(); });
        timed(Phase::redo, [&] { part.manager->Redo(); });
        part.manager->Undo();
    }
}

void Add(Part& part)
{
    SPtr<PartObject> added = part.New("UndoStepsProbe", 1);
    part.Change(
        feature::Add(part.Top(), {added.get()}, nullptr, false, feature::AfterAdd::rebuild));
}

void Delete(Part& part)
{
    part.Change(feature::Delete(part.Top(), {part.last.get()}, {}, true, true, true));
}

void UpdateLast(Part& part)
{
    static double value = 0;
    SPtr<PartObject> source = part.last->Duplicate();
    ParamRecord record = source->GetRecord();
    record.Set("value", ++value);
    source->SetRecord(record);
    part.Change(
        feature::Update(part.Top(), *part.last, *source, feature::AfterUpdate::rebuild, false));
}

void MoveIntoFolder(Part& part)
{
    part.Change(feature::PlaceInto(part.Top(), {{part.last.get(), &part.Top()}},
                                   {part.folder.get(), &part.Top()}));
}

void Disable(Part& part)
{
    part.Change(
        feature::SetObjectEnable(part.Top(), *static_cast<IfFeature*>(part.last.get()), false));
}

void Exclude(Part& part)
{
    part.Change(feature::Exclude(part.Top(), {part.last.get()}));
}

void RollBack(Part& part)
{
    part.Change(feature::SetRollbackFeature(&part.Top(), part.folder.get(), true));
}

void Layer(Part& part)
{
    part.Change(controller::layers::SetObjectsLayer(part.Top(), {{part.last.get(), 3u}}));
}

void SetVariables(Part& part)
{
    static double value = 100;
    EquParVar changed = part.Variables();
    changed.SetValue(L"v0", ++value);
    part.Change(controller::variables::Set(part.Top(), *GetParVariables(changed)));
}

struct Kind
{
    const char* name;
    void (*step)(Part&);
    bool metadata = false;
};

constexpr Kind kinds[] = {
    {"Add", Add},
    {"Delete", Delete},
    {"Update", UpdateLast},
    {"MoveIntoFolder", MoveIntoFolder},
    {"Disable", Disable},
    {"Exclude", Exclude},
    {"RollBack", RollBack},
    {"Layer", Layer},
    {"Variables", SetVariables},
    {"UpdateWithMetadata", UpdateLast, true},
};

const bool registered = [] {
    const std::pair<Phase, const char*> phases[] = {
        {Phase::record, "Record"}, {Phase::undo, "Undo"}, {Phase::redo, "Redo"}};
    for (const Kind& kind : kinds)
        for (const auto& [phase, phaseName] : phases)
            benchmark::RegisterBenchmark((std::string(kind.name) + phaseName).c_str(),
                                         [kind, phase](benchmark::State& state) {
                                             Run(state, kind.step, phase, kind.metadata);
                                         })
                ->Arg(100)
                ->Arg(1000)
                ->Arg(10000)
                ->Iterations(50)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
