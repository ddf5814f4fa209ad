#include "workspace3d/Editor/VariableNames.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

bool IsVariableNameFree(const IfComponent& component, const wchar_t* name)
{
    if (!name || !*name)
        return true;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return !part || !part->GetEquParVar().Find(name);
}
