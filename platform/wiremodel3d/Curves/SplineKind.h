#pragma once
// The spline object (registrar key 2049, class "CSpline3D", object type 65). Its record:
// "points" (x, y, z of each point in turn, in the curve's own coordinate system, its
// "placement"); "closed"; "byPoles" (the points are the poles, with "weights", one each, and
// "order", the degree + 1, 4 by default); "startTangent", "endTangent" (x, y, z, for a curve
// through the points); "smoothing" with "smoothTolerance" (a smooth curve near the points).
// Built as an MbNurbs3D in the part's coordinates.
//
// Faults: no points or too few (NotDefined), more than maxPoints (BadSize), a value not finite
// (NotFinite), neighbours that coincide (Coincident), weights or an order that do not fit the
// points (BadRecord), a tolerance the smoothing cannot reach (ToleranceNotReached).
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/ParamRecord.h"

#include <string>

#include <cstddef>
#include <vector>

class IfComponent;
class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned splineKind = 2049;
inline constexpr unsigned splineType = 65;
inline constexpr std::size_t maxPoints = 100000;
// Several splines in one object (registrar key 2382, class "MultiSplines", object type 289):
// "splineCount" splines, each under "spline<i>." with the keys above, as one MbWireFrame; the
// first spline that fails gives its code.
inline constexpr unsigned multiSplinesKind = 2382;

// The spline of the record's keys under the prefix (as above; "placement" is shared): the
// build error code.
// The conditions at its points (CurveVertices.h) are kept as that file says; their vector
// definitions and reference objects are found from `owner`.
unsigned SplineOf(const ParamRecord& record, const std::string& prefix, SPtr<MbNurbs3D>& curve,
                  const IfComponent* owner = nullptr);

// A new spline through the points (in its own coordinates), outside any part.
SPtr<PartObject> CreateSpline(UniqueName& names, const std::vector<MbCartPoint3D>& points,
                              bool closed = false);

} // namespace model::curve
