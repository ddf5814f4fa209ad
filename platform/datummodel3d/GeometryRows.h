#pragma once
// Interface rows of kinds whose built geometry is a curve or a point (the result's geometry):
// IfAnyCurve answers the curve, IfAnyPoint the point (the origin while there is none).
#include "partmodel3d/KindInfo.h"

namespace model::datum {

InterfaceRow GeometryCurveRow();
InterfaceRow GeometryPointRow();

} // namespace model::datum
