#pragma once
// The model core's helpers over the objects that selections and picks carry.
#include "partmodel3d/CompTrObject.h"

namespace WrapperUtil {

// The owner (by IfPrimitive's owner type) of the face, edge or vertex that the handle carries;
// null when it carries no primitive or the primitive has no such owner.
IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType);

// Whether the handle carries a curve object whose curve is one edge: a curve that is no
// contour, or a contour of one segment. False for objects without a curve (faces, edges and
// vertices of bodies among them).
bool IsOneEdgeCurve(const CompTrObject<IfSomething>& object);

// Whether the handle carries a face, edge or vertex of a solid body (a closed shell); false for
// one of an open sheet and for any other object.
bool IsBody(const CompTrObject<IfSomething>& object);

// The body (shell thread) of the given type that a wrapper names, seen through the wrapper's
// component. The model keeps no shell threads apart from the operations that make its bodies,
// so no wrapper resolves yet: the answer is empty.
CompTrObject<IfSomething> GetShellThreadByWrapper(const CompTrObject<IfSomething>& wrapper,
                                                  int threadType);

} // namespace WrapperUtil
