#pragma once
// The kernel curve of an OCCT edge: its geometry over the edge's range, running from the edge's
// first vertex to its last (the edge's own sense, whatever its orientation in a face).
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"

#include <TopoDS_Edge.hxx>

namespace geomix::occt {

// Lines become MbLineSegment3D, circles MbArc3D; other curves are evaluated by OCCT
// (OcctCurve). Null for an edge without a 3D curve (a pole). OCCT may throw: call it only inside
// Guarded work.
SPtr<const MbCurve3D> CurveOf(const TopoDS_Edge& edge);

} // namespace geomix::occt
