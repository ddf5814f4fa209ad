#pragma once
// Arrays of points, built to one MbPointFrame holding them all:
// - on a curve (registrar key 2201, class "PointsArrayOnCurve", object type 145): the curve
//   "ref0" (any curve object or edge) at the "positions" given in percent of its parameter range
//   (tmin + p/100 (tmax - tmin); a curve with no range gives tmin), or at "count" positions
//   spread evenly from start to end (a closed curve's end is its start: left out); with
//   "method", the row as PointsOnCurve.h spreads it;
// - on a surface (2227, "PointsArrayOnSurface", 166): a grid of "countU" by "countV" points of
//   the face "ref0", spread evenly inside its parameter bounds (point i of n at (i + 1) / (n + 1)
//   of them; with "useBorders" at i / (n - 1), from border to border, one point at the middle),
//   those off the face left out (none left: NoIntersection); "method" -1 (or none)
//   that grid, 0 and 1 spaced as the face's triangulation is within the chordal deviation
//   "distance" or the angular deviation "angle" (degrees; FaceMeshNodes), 2 a mesh around a
//   centre (MeshOnSurface.h);
// - from a file (2202, "PointsArrayFromFile", 147): the "points" read from a file, kept in the
//   record (x, y, z of each in turn, model space); LoadPointsFile reads the file whole and only
//   then replaces them.
//
// Faults: no positions or a count of 0 (NotDefined), more than maxPoints (BadSize), a position
// not finite (NotFinite), a curve not found (MissingReference).
#include "basekit/SPtr.h"
#include "partmodel3d/ParamRecord.h"

#include <cstddef>
#include <filesystem>

class PartObject;
class UniqueName;

namespace model::points {

inline constexpr unsigned onCurveKind = 2201;
inline constexpr unsigned onCurveType = 145;
inline constexpr unsigned onSurfaceKind = 2227;
inline constexpr unsigned onSurfaceType = 166;
inline constexpr unsigned fromFileKind = 2202;
inline constexpr unsigned fromFileType = 147;
inline constexpr std::size_t maxPoints = 100000;

// Reads a points file into the object's record: text lines of 3 or 4 numbers (x, y, z and
// a fourth that is not used), blank lines skipped, at most maxPoints rows. builderr::None when
// the whole file read; otherwise UnreadableFile (a file that does not open, a line of another
// shape or with something that is no finite number), BadSize (too many rows) or NotDefined (no
// rows), and the points the object had are kept.
unsigned LoadPointsFile(PartObject& object, const std::filesystem::path& file);
// The same reading into x, y, z of each point in turn; `points` is left as it was unless the
// whole file read (builderr::None).
unsigned ReadPointsFile(const std::filesystem::path& file, NumberList& points);

} // namespace model::points
