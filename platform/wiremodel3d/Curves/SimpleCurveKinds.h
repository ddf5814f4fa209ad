#pragma once
// Curves drawn through point definitions (CurvePoints.h), each built as the kernel's curve and
// answering IfAnyCurve with it:
// - the segment (registrar key 2259, class "LineSegment3D", object type 195) from point 1 to
//   point 2 (MbLineSegment3D); coincident points fail (Coincident);
// - the arc (2182, "Arc3D", 132) from point 1 through point 2 to point 3, or the whole circle
//   through them with "closed" (MbArc3D); coincident or collinear points, and radii outside
//   the model's, fail with their codes.
// Both by their supports instead ("supportsKind" 1-3 arcs, 5 the segment): SupportedCurves.h.
#include "basekit/SPtr.h"

#include <vector>

class CPoint3DParamBase;
class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned segmentKind = 2259;
inline constexpr unsigned segmentType = 195;
inline constexpr unsigned arcKind = 2182;
inline constexpr unsigned arcType = 132;

// A new curve of the kind through the definitions, outside any part.
SPtr<PartObject> Create(unsigned kind, UniqueName& names,
                        const std::vector<const CPoint3DParamBase*>& points);

} // namespace model::curve
