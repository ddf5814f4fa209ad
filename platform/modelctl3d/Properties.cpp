#include "modelctl3d/Properties.h"

#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace controller::properties {

ModelActionPtr Set(IfComponent&, IfComponent& component, IfSomething* object,
                   PropertiesContainer container)
{
    SPtr<IfSomething> held(object);
    return feature::detail::MakeAction(
        component,
        [held, container = std::move(container)](IfComponent& comp, PartRebuildResult&) -> int {
            PropertiesContainer current; // read without making a component's own record
            if (!FillProperties(comp, held.get(), current))
                return 0;
            bool modified = false;
            for (const auto& [key, item] : container.Items())
                modified = modified || item.modified;
            if (!modified)
                return 1;
            // Checked before anything is offered, so a refusal sends nothing.
            if (!CanApplyProperties(comp, held.get(), container))
                return 0;
            model::D3NotifyChangeProperties notify;
            notify.component = &comp;
            notify.object = held.get();
            model::NotifyBatch batch(*comp.GetModel());
            batch.Add(notify);
            return batch.Run([&] { ApplyProperties(comp, held.get(), container); }) ? 1 : 0;
        });
}

} // namespace controller::properties
