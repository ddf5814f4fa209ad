#include "modelctl3d/Rebuild.h"

#include "modelctl3d/ActionJournal.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"

namespace controller::rebuild {

ModelActionPtr Rebuild(IfComponent& component, RebuildParams)
{
    ModelActionPtr action = feature::detail::MakeAction(
        component, [](IfComponent& comp, PartRebuildResult& part) -> int {
            model::D3NotifyRebuild notify;
            notify.component = &comp;
            model::NotifyBatch batch(*comp.GetModel());
            batch.Add(notify);
            if (!batch.Run([&] { model::rebuild::BuildFrom(part, nullptr); }))
                return 0;
            // After the step, whose own change the component takes in too.
            model::TakeInSources(comp);
            return 1;
        });
    return Described(std::move(action), "rebuild::Rebuild");
}

} // namespace controller::rebuild
