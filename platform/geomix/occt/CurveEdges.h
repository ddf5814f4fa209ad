#pragma once
// OCCT edges and wires of the kernel's curves: line segments and arcs, and contours and paths
// of them.
#include "geomix/curves/MbCurve3D.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <optional>
#include <vector>

namespace geomix::occt {

// Whether the curve's values lie in the model extent: the ends of a line, the centre, axes,
// radius and angles of an arc. A curve of another kind makes no edge (MakeEdge).
bool IsInExtent(const MbCurve3D& curve);

// The edge of a line segment or an arc; nothing for another curve or one that makes no edge.
std::optional<TopoDS_Edge> MakeEdge(const MbCurve3D& curve);

// One wire through the curves in their order, each a segment, an arc or a contour of them,
// chained end to end; false when one makes no edge, lies outside the model extent or does not
// meet the one before it.
bool MakePathWire(const std::vector<const MbCurve3D*>& curves, TopoDS_Wire& wire);

} // namespace geomix::occt
