#pragma once
// Build error codes of reference geometry, points and curves (181-196), beside the model core's
// (partmodel3d/BuildErrors.h). Builders answer them by name; none is a code the system names.
#include "partmodel3d/BuildErrors.h"

namespace builderr {

inline constexpr unsigned Coincident = 181;     // points or objects that must differ coincide
inline constexpr unsigned Collinear = 182;      // points that must span a plane lie on one line
inline constexpr unsigned NoIntersection = 183; // objects that must meet do not (parallel planes)
inline constexpr unsigned NoSuchSolution = 184; // a solution index past the count of solutions
inline constexpr unsigned NotFinite = 185;      // a coordinate, length or angle NaN or infinite
inline constexpr unsigned NotPlanar = 186;      // an object that must be planar is not
inline constexpr unsigned LawFailed = 187;      // a law cannot be evaluated on its domain
inline constexpr unsigned ToleranceNotReached = 188; // an approximation misses its tolerance
inline constexpr unsigned UnreadableFile = 189;      // a points file that cannot be read whole
inline constexpr unsigned NotDefined = 190; // a point or object of the definition is not given

} // namespace builderr
