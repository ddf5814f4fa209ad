#include "partmodel3d/PickKind.h"

#include "partmodel3d/FeatureOf.h"
#include "partmodel3d/IfFeature.h"

namespace model {

std::uint8_t GetPickKind(ObjectClass cls)
{
    switch (int(cls)) {
    case 1:  // plane
    case 21: // face
        return 14;
    case 2:  // axis
    case 3:  // sketch
    case 22: // edge
        return 17;
    case 23: // vertex
    case 24: // origin
        return 19;
    default:
        return 0;
    }
}

} // namespace model

bool IsVisibleWrapper(const CompTrObject<IfSomething>& object)
{
    if (!object.obj)
        return false;
    CompTrObject<IfSomething> handle = object;
    const IfFeature* feature = GetFeature(handle, false);
    return !feature || (!feature->IsExcluded() && !feature->IsRollBacked());
}
