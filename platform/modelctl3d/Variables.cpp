#include "modelctl3d/Variables.h"

#include <optional>

#include "basekit/SPtr.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfParVariable.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::variables {

namespace {

std::optional<EquParVar> MakeStore(const IFC_Array<IfParVariable>& variables)
{
    EquParVar store;
    for (const IfParVariable* variable : variables) {
        if (!variable || store.Add(variable->GetName(), variable->GetValue(),
                                   variable->GetComment()) != EquParVar::Error::none)
            return std::nullopt;
        // Set after the value, so that an expression that fails keeps the value given.
        if (!variable->GetExpression().empty())
            store.SetExpression(variable->GetName(), variable->GetExpression());
        store.SetTolerance(variable->GetName(), variable->GetTolerance());
    }
    return store;
}

} // namespace

ModelActionPtr Set(IfComponent& component, const IFC_Array<IfParVariable>& variables)
{
    // A component an instance inserts shows its source's part: the assembly above it shows the
    // change too, so its model is locked and told as well.
    const IfComponent* top = GetTopComp(&component);
    model::D3Model* shownBy = top ? top->GetModel() : nullptr;
    std::vector<model::D3Model*> models{component.GetModel()};
    if (shownBy && shownBy != component.GetModel())
        models.push_back(shownBy);
    SPtr<IfComponent> held(&component);
    return std::make_unique<ModelAction>(
        std::move(models), [held, shownBy, store = MakeStore(variables)]() mutable -> int {
            PartRebuildResult* part = held->ReturnPartRebuildResult();
            if (!part || !store)
                return 0;
            model::D3NotifyChangeComponentVariables notify;
            notify.component = held.get();
            model::NotifyBatch batch(*held->GetModel());
            if (shownBy)
                batch.AlsoShownBy(*shownBy);
            return batch.Add(notify).Run([&] {
                part->GetEquParVar() = std::move(*store);
                part->GetEquParVar().Recalculate();
            });
        });
}

ModelActionPtr SetTolerance(IfComponent& component, std::wstring name,
                            std::optional<EquParVar::Tolerance> tolerance)
{
    return feature::detail::MakeAction(
        component,
        [name = std::move(name), tolerance = std::move(tolerance)](IfComponent& comp,
                                                                   PartRebuildResult& part) -> int {
            if (!part.GetEquParVar().Find(name))
                return 0;
            model::D3NotifyChangeComponentVariables notify;
            notify.component = &comp;
            return model::NotifyBatch(*comp.GetModel()).Add(notify).Run([&] {
                part.GetEquParVar().SetTolerance(name, tolerance);
            });
        });
}

} // namespace controller::variables
