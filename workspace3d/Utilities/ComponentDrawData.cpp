#include "workspace3d/Utilities/ComponentDrawData.h"

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

constexpr unsigned allPainterUpdates = 31;

// The component is the target, or an instance showing it.
bool Shows(const IfComponent& component, const IfComponent& target)
{
    if (component.IsSame(target))
        return true;
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    const IfComponent* source = instance ? instance->GetSourceComponent() : nullptr;
    return source && source->IsSame(target);
}

} // namespace

void DeleteComponentDrawData(IfSomething* object, const IfComponent& target, int kinds)
{
    IfComponent* component = QueryInterface<IfComponent>(object);
    if (!component)
        return;
    if (!Shows(*component, target)) {
        for (std::size_t i = 0; i < component->GetSubComponentCount(); ++i)
            DeleteComponentDrawData(component->GetSubComponent(i), target, kinds);
        return;
    }
    if (kinds & drawdata::componentData)
        component->ResetDrawData();
    if (kinds & drawdata::painterData)
        if (IfPainter3D* painter = QueryInterface<IfPainter3D>(component))
            painter->ClearDrawData(allPainterUpdates, true);
    if (kinds & drawdata::grids)
        if (PartRebuildResult* part = component->ReturnPartRebuildResult())
            part->GetDetailSolid().DeleteAllGrids();
    if (kinds & drawdata::treeGrids) {
        component->ResetGrids(false);
        component->ResetGrids(true);
    }
}
