#pragma once
// The interface rows of datum kinds whose geometry follows from their placement (the record's
// "placement"): an axis answers IfAnyCurve with the line without ends through the placement's
// origin along its Z axis; a plane answers IfAnySurface, planar. An object whose record has no
// placement has no curve.
#include "partmodel3d/KindInfo.h"

namespace model {

InterfaceRow DatumAxisCurveRow();
InterfaceRow DatumPlaneSurfaceRow();

} // namespace model
