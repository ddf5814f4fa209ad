#include "partmodel3d/IfVariableParametersOwner.h"

#include "partmodel3d/IfFeature.h"

IfVariableParametersOwner* FindVarParameterAbs(const IfFeature& feature, std::wstring_view name)
{
    auto* owner = QueryInterface<IfVariableParametersOwner>(&feature);
    return owner && owner->HasVarParameter(name) ? owner : nullptr;
}
