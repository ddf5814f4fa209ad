#include "modelctl3d/OwnHatch.h"

#include "basekit/SPtr.h"
#include "modelctl3d/Properties.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace controller::properties {

ModelActionPtr SetOwnHatch(IfComponent& editComponent, IfComponent& component,
                           std::optional<GrHatchNumbData> hatch)
{
    Announced to = AnnouncedTo(editComponent, component);
    model::D3Model* announced = to.model;
    return std::make_unique<ModelAction>(
        std::move(to.locked),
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
