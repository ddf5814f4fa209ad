#include "partmodel3d/FeatureOf.h"

#include "partmodel3d/WrapperUtil.h"

IfFeature* GetFeature(CompTrObject<IfSomething>& object, bool replace)
{
    IfFeature* feature = QueryInterface<IfFeature>(object.obj);
    if (!feature)
        feature = QueryInterface<IfFeature>(WrapperUtil::GetPrimitiveOwner(object, 0));
    if (feature && replace)
        object.obj = feature;
    return feature;
}
