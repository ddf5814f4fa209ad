#pragma once
// The broken line (registrar key 2048, class "CPolygonalLine3D", object type 64): "points"
// (x, y, z of each in turn, in its own coordinate system, its "placement"), "closed" and
// "radii" (one corner radius per point, 0 for a sharp corner; the ends of an open line have
// none). Built as an MbContour3D of segments, with an arc tangent to both at each rounded
// corner.
//
// Faults: fewer than 2 points (3 closed) (NotDefined), more than maxPoints or a radius that
// does not fit between its neighbours, or below 0 (BadSize), a value not finite (NotFinite),
// neighbours that coincide (Coincident), radii not one per point (BadRecord).
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"

#include <vector>

class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned polylineKind = 2048;
inline constexpr unsigned polylineType = 64;

SPtr<PartObject> CreatePolyline(UniqueName& names, const std::vector<MbCartPoint3D>& points,
                                const std::vector<double>& radii = {}, bool closed = false);

} // namespace model::curve
