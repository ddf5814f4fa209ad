#pragma once
// The spiral object (registrar key 2046; class "SpiralCylindric" or "SpiralConic" by
// "cylindric", object types 62 and 63). Its record, as the spiral's parameters name them:
// "cylindric"; "buildMode" (0 turns and step, 1 step and height, 2 turns and height); "turns",
// "step", "height"; "heightType" (0 by size; 1 by object: up to where the axis meets the plane
// of "heightObject", or to its point seen along the axis, "heightOffset" beyond it with
// "heightFromObject", else short of it; 2 along the crook curve "crookObject", its length the
// height: the spiral wound about it (CrookSpiral.h), the placement's X axis where it starts,
// an MbNurbs3D within "tolerance", 0.001 by default);
// "diameter1", "diameter2" with "diameter2Type" (0 by size, 2 by the taper angle "taperAngle"
// in degrees, widening unless "taperDirection"); "diameter1Object", "diameter2Object" give
// their diameter in place of the size: twice the radius of an arc or circle, or of a cylinder
// or cone face (its circle in its system's XY plane); "initialAngle" (degrees); "winding"
// (true: turning clockwise about the axis); the axis is the Z axis of "placement", the start at
// its origin. Built as an MbConeSpiral holding the exact law.
//
// Faults: a value not finite (NotFinite); no turns, no step, a diameter that makes no radius, or
// a spiral outside the model extent (BadSize); a diameter object that has no radius
// (NotSupported); no height object or crook (NotDefined), an object not found
// (MissingReference), a plane along the axis (NoIntersection), another height type (BadRecord).
#include "basekit/SPtr.h"

class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned spiralKind = 2046;
inline constexpr unsigned cylindricType = 62;
inline constexpr unsigned conicType = 63;

SPtr<PartObject> CreateSpiral(UniqueName& names, bool cylindric);

} // namespace model::curve
