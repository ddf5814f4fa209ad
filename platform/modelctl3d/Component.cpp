#include "modelctl3d/Component.h"

#include <memory>

#include "basekit/SPtr.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PlacementMatrix.h"

namespace controller::component {

ModelActionPtr SetPlacement(IfComponent& component, const MbMatrix3D& matrix)
{
    SPtr<IfComponent> held(&component);
    model::Component* top = model::ShownEmbodimentTop(component);
    // An instance's component shows its source's embodiment: the assembly above it is told too.
    const IfComponent* assembly = GetTopComp(&component);
    model::D3Model* shownBy = assembly ? assembly->GetModel() : nullptr;
    std::vector<model::D3Model*> models;
    if (top)
        models.push_back(top->GetModel());
    if (top && shownBy && shownBy != top->GetModel())
        models.push_back(shownBy);
    return std::make_unique<ModelAction>(std::move(models), [held, top, shownBy, matrix]() -> int {
        if (!top || !model::IsUsablePlacementMatrix(matrix))
            return 0;
        model::D3NotifySetComponentPlacement notify;
        notify.component = held.get();
        model::NotifyBatch batch(*top->GetModel());
        if (shownBy)
            batch.AlsoShownBy(*shownBy);
        return batch.Add(notify).Run([&] { top->SetPlacementMatrix(matrix); });
    });
}

ModelActionPtr SetDismantleParams(IfComponent& assembly, DismantleComponentsParameters params)
{
    Assembly3D* top = AsAssembly3D(&assembly);
    if (top && !top->GetModel()->IsAssembly())
        top = nullptr;
    std::vector<model::D3Model*> models;
    if (top)
        models.push_back(top->GetModel());
    SPtr<IfComponent> held(top);
    return std::make_unique<ModelAction>(
        std::move(models), [held, top, params = std::move(params)]() mutable -> int {
            if (!top)
                return 0;
            for (const DismantleComponentsParameters::Shift& shift : params.shifts) {
                const PartObject* object =
                    top->GetPart().FindByName(shift.instance, otype::Unknown);
                if (!object || !model::instance::IsInstance(*object))
                    return 0;
            }
            const DismantleComponentsParameters before = top->GetDismantleParams();
            model::D3NotifyChangeDismantleParams notify;
            notify.component = top;
            notify.params = &before;
            return model::NotifyBatch(*top->GetModel()).Add(notify).Run([&] {
                top->SetDismantleParams(std::move(params));
            });
        });
}

} // namespace controller::component
