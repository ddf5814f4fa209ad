#pragma once
// The interface row of a kind whose objects paint themselves as one object class: a kind lists
// PainterRow(cls) among its interfaces, and each of its objects answers IfPainter3D with that
// class. Kinds without the row answer null: nothing is drawn or picked by class for them.
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectClass.h"

namespace model {

InterfaceRow PainterRow(ObjectClass cls);

} // namespace model
