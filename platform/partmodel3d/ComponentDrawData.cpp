#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

void IfComponent::ResetGrids(bool subComponents) const
{
    if (PartRebuildResult* part = ReturnPartRebuildResult())
        part->GetDetailSolid().DeleteAllGrids();
    if (!subComponents)
        return;
    for (std::size_t i = 0; i < GetSubComponentCount(); ++i)
        if (const IfComponent* sub = GetSubComponent(i))
            sub->ResetGrids(true);
}
