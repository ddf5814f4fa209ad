#include "partmodel3d/WrapperUtil.h"

#include "partmodel3d/IfPrimitive.h"

namespace WrapperUtil {

IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType)
{
    const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj);
    return primitive ? primitive->GetOwnerSomething(ownerType) : nullptr;
}

} // namespace WrapperUtil
