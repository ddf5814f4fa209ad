// Changing one object's layer, and the states of one layer, in parts of 1,000 to 10,000
// objects: the time must not grow with the part.
#include <benchmark/benchmark.h>

#include "modelctl3d/Feature.h"
#include "modelctl3d/Layers.h"
#include "modelctl3d/LayersInfo.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

struct Model
{
    explicit Model(std::size_t count)
    {
        std::vector<IfFeature*> features;
        for (std::size_t i = 0; i < count; ++i) {
            objects.push_back(PartObjectRegistrar::Get().CreateByClassName(
                kind->className, *document->GetUniqueName()));
            features.push_back(objects.back().get());
        }
        controller::RunLocked(controller::feature::Add(Top(), features, nullptr, false,
                                                       controller::feature::AfterAdd::none));
        IfLayersInfo info = document->GetModel().GetLayersInfo();
        info.CreateLayers(10);
        controller::RunLocked(controller::layers::UpdateLayersInfo(info, Top(), true));
    }
    IfComponent& Top() { return document->GetModel().GetTopComponent(); }

    static std::shared_ptr<model::KindInfo> Kind()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = "LayersBenchProbe";
        kind->objectType = 239;
        kind->baseName = L"Probe";
        return kind;
    }

    std::shared_ptr<model::KindInfo> kind = Kind();
    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(kind);
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::vector<SPtr<PartObject>> objects;
};

void ChangeOneObjectsLayer(benchmark::State& state)
{
    Model model(static_cast<std::size_t>(state.range(0)));
    PartObject& middle = *model.objects[model.objects.size() / 2];
    unsigned layer = 0;
    for (auto _ : state) {
        layer = (layer + 1) % 10;
        if (controller::RunLocked(controller::layers::SetObjectsLayer(model.Top(), {{&middle, layer}})) != 1)
            state.SkipWithError("refused");
    }
}

void HideOneLayer(benchmark::State& state)
{
    Model model(static_cast<std::size_t>(state.range(0)));
    bool hidden = false;
    for (auto _ : state) {
        IfLayersInfo info = model.document->GetModel().GetLayersInfo();
        hidden = !hidden;
        info.GetLayer(3)->SetFlag(MdLayer3D::hidden, hidden);
        if (controller::RunLocked(controller::layers::UpdateLayersState(*model.document, info)) != 1)
            state.SkipWithError("refused");
    }
}

BENCHMARK(ChangeOneObjectsLayer)->Arg(1000)->Arg(10000);
BENCHMARK(HideOneLayer)->Arg(1000)->Arg(10000);

} // namespace
