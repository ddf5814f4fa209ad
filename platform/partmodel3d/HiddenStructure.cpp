#include "partmodel3d/HiddenStructure.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"

bool IsSameCompWithHiddenStructure(const IfComponent& component, const IfFeature& feature)
{
    return QueryInterface<IfFeature>(&component) == &feature &&
           !component.QueryInterfaceCast(iid::IfD3Assembly);
}
