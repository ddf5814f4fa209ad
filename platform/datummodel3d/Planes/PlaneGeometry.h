#pragma once
// The plane a construction record gives, in the coordinates of its owner component.
//
// Orders of solutions: a plane tangent to a cylinder touches it on the side its normal points
// to (solution 0) or on the opposite side (1); the middle planes of two crossing planes are the
// one their normals are mirrored by (solution 0: normal along n1 - n2) and the other (1: along
// n1 + n2); two parallel planes have one middle plane. The reversed flag turns the result's
// normal round (X kept, Y and Z reversed). Angles in degrees turn right-handed about the line.
#include "datummodel3d/Planes/PlaneParam.h"
#include "geomix/MbPlacement3D.h"

namespace model::datum {

// builderr::None and the plane, or the code of the fault: an element missing (NotDefined) or
// not found (MissingReference), coincident or collinear points, a line not parallel to the base
// plane or parallel planes asked to cross (NoIntersection), a solution past the count
// (NoSuchSolution), a value not finite (NotFinite), a curve not planar (NotPlanar), a surface the
// method cannot take (NotSupported).
unsigned ComputePlane(const IfRefConstructivePlane& param, MbPlacement3D& plane);

// How many planes the record gives (0 while it gives none).
std::size_t CountPlaneSolutions(const IfRefConstructivePlane& param);

} // namespace model::datum
