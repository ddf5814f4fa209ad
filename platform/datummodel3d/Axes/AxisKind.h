#pragma once
// The axis kind of part object (registrar key 2443): one kind for every method, so a switch of
// method keeps the object. Class and object type by method ("type"): 0 "CAxis2Vertices" 9,
// 1 "CAxis2Planes" 46, 2 "CAxisConeFace" 11, 3 "CAxisEdge" 12, 4 "CAxis1PointDirection" 156.
//
// The built line is the result's geometry: a segment between the two points or along the edge,
// a line without ends for the other methods. The axis answers IfAnyCurve with it.
#include "basekit/SPtr.h"
#include "datummodel3d/Axes/AxisParam.h"
#include "geomix/curves/MbCurve3D.h"

class PartObject;
class UniqueName;

namespace model::axis {

inline constexpr unsigned kind = 2443;

// A new axis of the method, outside any part.
SPtr<PartObject> Create(UniqueName& names, AxisParamType type);

// builderr::None and the axis's curve, or the code of the fault: an element missing
// (NotDefined) or not found (MissingReference), coincident points, parallel planes
// (NoIntersection), a face that is not cylindrical or an edge that is not straight
// (NotSupported), a point outside the model extent (BadSize).
unsigned ComputeAxis(const RefConstructiveAxis& param, SPtr<const MbCurve3D>& curve);

} // namespace model::axis
