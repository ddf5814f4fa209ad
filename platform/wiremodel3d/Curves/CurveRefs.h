#pragma once
// The curves that records name, in the coordinates of the part that builds:
// - CurveOfRef: the curve of a curve object, edge or axis as the owner sees it: as it is for
//   one of the owner's own objects, else carried by the placements on the component path
//   (MovedCurve); null when the reference names no curve or the curve cannot be carried.
// - MovedCurve: the curve moved by a matrix, as NURBS (exact for segments, arcs and NURBS; a
//   spiral through its B-spline; a contour segment by segment); null for a curve OCCT has no
//   curve for.
#include "basekit/SPtr.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/ObjectRef.h"

class IfComponent;

namespace model::curve {

SPtr<const MbCurve3D> CurveOfRef(const IfComponent& owner, const ObjectRef& ref);
SPtr<const MbCurve3D> MovedCurve(const MbCurve3D& curve, const MbMatrix3D& matrix);

} // namespace model::curve
