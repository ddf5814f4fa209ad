#pragma once
// How the drawing tool ranks what a pick meets: the pick kind of a drawable object, by the class
// it paints as. Faces and planes 14, edges, axes and sketches 17, vertices and the origin 19;
// 0 for what is not picked by itself (bodies, and classes not listed).
#include <cstdint>

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfPainter3D.h"

namespace model {

std::uint8_t GetPickKind(ObjectClass cls);
inline std::uint8_t GetPickKind(const IfPainter3D& painter)
{
    return GetPickKind(painter.GetObjClass());
}

} // namespace model

// Whether the object, seen through its handle's component, is drawn: it exists and the feature it
// stands for (a face's, edge's or vertex's owner) is neither excluded nor rolled back. An object
// that stands for no feature is visible.
bool IsVisibleWrapper(const CompTrObject<IfSomething>& object);
