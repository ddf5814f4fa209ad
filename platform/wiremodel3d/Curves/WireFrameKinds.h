#pragma once
// Kinds whose geometry is a set of curves (an MbWireFrame):
// - the wire frame without history (registrar key 2306, class "CWireFrame3D", object type 229):
//   keeps its curves as NURBS data, "curve<i>." for i from 0 to "count" - 1 (NurbsRecord.h);
// - the set of iso-parametric curves (2242, "IsoParamCurvesSet", 191): "countU" curves at fixed
//   U and "countV" at fixed V of the face "ref0", spread evenly inside its bounds (the curve i
//   of n at (i + 1) / (n + 1) of them), each across the face.
// Faults: no curves (NotDefined), data that make no curve (BadRecord), a face not found
// (MissingReference), more than 1,000 curves or a count below 0 (BadSize).
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"

#include <vector>

class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned wireFrameKind = 2306;
inline constexpr unsigned isoSetKind = 2242;

// A wire frame keeping the curves' geometry (null when the kernel cannot convert one).
SPtr<PartObject> CreateWireFrame(UniqueName& names,
                                 const std::vector<SPtr<const MbCurve3D>>& curves);

} // namespace model::curve
