#pragma once
// Curves wrapped onto a cylinder and unwrapped from it. The development plane ("ref2": a plane
// or planar face) holds the flat curve: its X runs round the cylinder (an arc length), its Y
// along the axis. A point (x, y) of the plane lies on the cylinder (axis and radius of the face
// "ref1") at the angle x / r from the cylinder's X axis and the height y along its axis.
// - wrap_curve: the curve of the plane onto the cylinder;
// - unwrap_curve: a curve of the cylinder back into the plane (its angle followed continuously
//   across the seam).
// Both fit the result within "tolerance" (0.001 by default; FitToFunction).
// A cone (semi-angle not 0; `radius` that of the circle in its system's XY plane) develops into
// a sector: the plane's origin lies on that circle's development, an arc about the developed
// apex at (0, -radius / sin(semiAngle)); Y runs along the generators, and the development keeps
// lengths (on a cylinder it is the mapping above). A planar face is its own development: the
// curve's X and Y in one plane's system become those in the other's, dropped into it.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/curves/MbNurbs3D.h"

namespace model::curve {

inline constexpr unsigned wrappedKind = 2247;   // "WrappedCurve", object type 285
inline constexpr unsigned unwrappedKind = 2248; // "UnwrappedCurve", object type 286

unsigned wrap_curve(const MbCurve3D& flat, const MbPlacement3D& plane,
                    const MbPlacement3D& cylinder, double radius, double tolerance,
                    SPtr<MbNurbs3D>& result, double semiAngle = 0.0);
unsigned unwrap_curve(const MbCurve3D& wrapped, const MbPlacement3D& plane,
                      const MbPlacement3D& cylinder, double radius, double tolerance,
                      SPtr<MbNurbs3D>& result, double semiAngle = 0.0);

} // namespace model::curve
