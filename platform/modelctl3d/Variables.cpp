#include "modelctl3d/Variables.h"

#include <optional>

#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/IfParVariable.h"
#include "partmodel3d/ModelChange.h"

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
    return feature::detail::MakeAction(
        component,
        [store = MakeStore(variables)](IfComponent& comp, PartRebuildResult& part) mutable -> int {
            if (!store)
                return 0;
            model::D3NotifyChangeComponentVariables notify;
            notify.component = &comp;
            return model::NotifyBatch(*comp.GetModel()).Add(notify).Run([&] {
                part.GetEquParVar() = std::move(*store);
                part.GetEquParVar().Recalculate();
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
