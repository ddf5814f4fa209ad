#include "modelctl3d/Layers.h"

#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"

namespace controller::layers {

ModelActionPtr SetObjectsLayer(IfComponent& component,
                               const std::vector<std::pair<IfLayered*, unsigned>>& layers)
{
    std::vector<std::pair<SPtr<PartObject>, unsigned>> held;
    for (const auto& [object, layer] : layers)
        held.emplace_back(GetPartObject(object), layer);
    return feature::detail::MakeAction(
        component, [held](IfComponent& comp, PartRebuildResult& part) -> int {
            if (held.empty())
                return 0;
            model::D3NotifyChangeLayer notify;
            notify.component = &comp;
            for (const auto& [object, layer] : held) {
                if (!object || part.GetIndex(*object) == PartRebuildResult::npos)
                    return 0;
                notify.layers.emplace_back(object.get(), layer);
            }
            model::NotifyBatch batch(*comp.GetModel());
            batch.Add(notify);
            return batch.Run([&] {
                for (const auto& [object, layer] : held)
                    object->SetLayer(layer);
            });
        });
}

} // namespace controller::layers
