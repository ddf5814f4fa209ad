#include "modelctl3d/OwnHatch.h"

#include "basekit/SPtr.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace controller::properties {

ModelActionPtr SetOwnHatch(IfComponent& editComponent, IfComponent& component,
                           std::optional<GrHatchNumbData> hatch)
{
    model::D3Model* announced = &editComponent != &component && editComponent.GetModel()
                                    ? editComponent.GetModel()
                                    : component.GetModel();
    std::vector<model::D3Model*> models{component.GetModel()};
    if (announced != component.GetModel())
        models.push_back(announced);
    return std::make_unique<ModelAction>(
        std::move(models),
        [comp = SPtr<IfComponent>(&component), announced, hatch = std::move(hatch)]() -> int {
            model::MixDataStore* store = model::MixDataStore::Of(*comp);
            if (!store)
                return 0;
            if (store->GetOwnHatch() == hatch)
                return 1;
            model::D3NotifyChangeProperties notify;
            notify.component = comp.get();
            notify.object = comp.get();
            model::NotifyBatch batch(*announced);
            batch.Add(notify);
            return batch.Run([&] { store->SetOwnHatch(hatch); }) ? 1 : 0;
        });
}

} // namespace controller::properties
