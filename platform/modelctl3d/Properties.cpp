#include "modelctl3d/Properties.h"

#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace controller::properties {

Announced AnnouncedTo(const IfComponent& editComponent, const IfComponent& component)
{
    // A component shown in another document (an assembly's instance) changes as part of the
    // edit component's document: the change is announced there, so its history records it.
    Announced to;
    to.model = &editComponent != &component && editComponent.GetModel() ? editComponent.GetModel()
                                                                         : component.GetModel();
    to.locked = {component.GetModel()};
    if (to.model != component.GetModel())
        to.locked.push_back(to.model);
    return to;
}

ModelActionPtr Set(IfComponent& editComponent, IfComponent& component, IfSomething* object,
                   PropertiesContainer container)
{
    SPtr<IfSomething> held(object);
    Announced to = AnnouncedTo(editComponent, component);
    model::D3Model* announced = to.model;
    return std::make_unique<ModelAction>(
        std::move(to.locked),
        [comp = SPtr<IfComponent>(&component), held, announced,
         container = std::move(container)]() -> int {
            PropertiesContainer current; // read without making a component's own record
            if (!comp->ReturnPartRebuildResult() || !FillProperties(*comp, held.get(), current))
                return 0;
            bool modified = false;
            for (const auto& [key, item] : container.Items())
                modified = modified || item.modified;
            if (!modified)
                return 1;
            // Checked before anything is offered, so a refusal sends nothing.
            if (!CanApplyProperties(*comp, held.get(), container))
                return 0;
            model::D3NotifyChangeProperties notify;
            notify.component = comp.get();
            notify.object = held.get();
            model::NotifyBatch batch(*announced);
            batch.Add(notify);
            return batch.Run([&] { ApplyProperties(*comp, held.get(), container); }) ? 1 : 0;
        });
}

} // namespace controller::properties
