#include "workspace3d/Editor/VariableNames.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/PartRebuildResult.h"

bool IsVariableNameFree(const IfComponent& component, const wchar_t* name)
{
    if (!name || !*name)
        return true;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return true;
    if (part->GetEquParVar().Find(name))
        return false;
    const IfFeature* feature = QueryInterface<IfFeature>(&component);
    return !feature || !FindVarParameterAbs(*feature, name);
}
