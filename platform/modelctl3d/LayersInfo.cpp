#include "modelctl3d/LayersInfo.h"

#include <algorithm>

#include "modelctl3d/FeatureSupport.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/ModelChange.h"

namespace controller::layers {

namespace {

// The objects of the part whose layer `moveTo` maps to another: each with its new layer.
template <class MoveTo>
std::vector<std::pair<SPtr<PartObject>, unsigned>> Moves(PartRebuildResult& part, MoveTo moveTo)
{
    std::vector<std::pair<SPtr<PartObject>, unsigned>> moves;
    for (const SPtr<PartObject>& object : part.GetObjects()) {
        const unsigned layer = object->GetLayer();
        if (layer == IfLayered::noLayer)
            continue;
        const unsigned to = moveTo(layer);
        if (to != layer)
            moves.emplace_back(object, to);
    }
    return moves;
}

int Replace(model::D3Model& model, IfComponent* component, const IfLayersInfo& info,
            const std::vector<std::pair<SPtr<PartObject>, unsigned>>& moves)
{
    model::D3NotifyUpdateLayersInfo update;
    update.document = model.GetDocument();
    model::D3NotifyChangeLayer change;
    change.component = component;
    for (const auto& [object, layer] : moves)
        change.layers.emplace_back(object.get(), layer);
    model::NotifyBatch batch(model);
    batch.Add(update);
    if (!moves.empty())
        batch.Add(change);
    return batch.Run([&] {
        model.GetLayersInfo() = info;
        for (const auto& [object, layer] : moves)
            object->SetLayer(layer);
    });
}

} // namespace

ModelActionPtr UpdateLayersInfo(const IfLayersInfo& info, IfComponent& component,
                                bool releaseObjects)
{
    return feature::detail::MakeAction(
        component, [info, releaseObjects](IfComponent& comp, PartRebuildResult& part) -> int {
            std::vector<std::pair<SPtr<PartObject>, unsigned>> moves;
            const IfLayersInfo& old = comp.GetModel()->GetLayersInfo();
            // Only a removed layer sends objects anywhere: a change of states, names or groups
            // costs what it changes, not the part.
            const bool removed = std::any_of(
                old.GetLayers().begin(), old.GetLayers().end(),
                [&](const auto& layer) { return !info.IsExist(layer.first); });
            if (releaseObjects && removed)
                moves = Moves(part, [&](unsigned layer) {
                    return old.IsExist(layer) && !info.IsExist(layer) ? IfLayered::noLayer
                                                                        : layer;
                });
            return Replace(*comp.GetModel(), &comp, info, moves);
        });
}

ModelActionPtr UpdateLayersState(D3Document& document, const IfLayersInfo& info)
{
    model::D3Model& model = document.GetModel();
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{&model},
        [&document, alive = std::weak_ptr<bool>(document.GetAliveToken()), info]() -> int {
            if (alive.expired())
                return 0;
            model::D3Model& m = document.GetModel();
            return Replace(m, &m.GetTopComponent(), info, {});
        });
}

ModelActionPtr ChangeLayerId(IfComponent& component, unsigned id, unsigned newId)
{
    return feature::detail::MakeAction(
        component, [id, newId](IfComponent& comp, PartRebuildResult& part) -> int {
            IfLayersInfo info = comp.GetModel()->GetLayersInfo();
            if (id == newId || !info.ChangeLayerId(id, newId))
                return 0;
            return Replace(*comp.GetModel(), &comp, info, Moves(part, [&](unsigned layer) {
                               return layer == id ? newId : layer;
                           }));
        });
}

} // namespace controller::layers
