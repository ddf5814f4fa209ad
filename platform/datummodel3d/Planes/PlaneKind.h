#pragma once
// The plane kind of part object (registrar key 2446): one kind for every method, so a switch of
// method keeps the object. Its class and object type follow the method ("type"):
//   0 "OffsetCPlane" 2, 1 "CPlane3Vertices" 3, 2 "CPlaneAngle" 4, 3 "CPlaneNormalToSurface" 8,
//   4 "CPlaneTangentToSurface" 49, 5 "CPlaneEdgePoint" 5, 6 "PlaneByPlaneCurve" 165,
//   7 "CPlaneParallel" 6, 8 "CPlanePerpendicular" 7, 9 "PlaneTangentAtPoint" 164,
//   10 "CPlaneLineToEdge" 47, 11 "CPlaneLineToFlat" 48, 12 "CMiddlePlane" 100.
// Types 13 and 14 are made by no command: their objects take the class and type of 0 and 2.
// A built plane's result geometry is its MbPlane; it answers IfAnySurface (planar).
#include "basekit/SPtr.h"
#include "datummodel3d/Planes/PlaneParam.h"

class PartObject;
class UniqueName;

namespace model::plane {

inline constexpr unsigned kind = 2446;

// A new plane of the method, outside any part.
SPtr<PartObject> Create(UniqueName& names, PlaneParamType type);

} // namespace model::plane
