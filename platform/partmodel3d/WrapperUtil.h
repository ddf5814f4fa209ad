#pragma once
// The model core's helpers over the objects that selections and picks carry.
#include "partmodel3d/CompTrObject.h"

namespace WrapperUtil {

// The owner (by IfPrimitive's owner type) of the face, edge or vertex that the handle carries;
// null when it carries no primitive or the primitive has no such owner.
IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType);

} // namespace WrapperUtil
