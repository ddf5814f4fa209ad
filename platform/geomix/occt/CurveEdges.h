#pragma once
// OCCT edges and wires of the kernel's curves: line segments, arcs and curves OCCT evaluates,
// and contours and paths of them.
#include "geomix/curves/MbCurve3D.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <optional>
#include <vector>

namespace geomix::occt {

// Whether the curve's values lie in the model extent: the ends of a line, the centre, axes,
// radius and angles of an arc. Other curves carry no values of their own to check.
bool IsInExtent(const MbCurve3D& curve);

// The edge of a segment or an arc (a full circle for a closed arc), or of a curve OCCT
// evaluates; none for another kind of curve or when OCCT makes no edge (no length).
std::optional<TopoDS_Edge> MakeEdge(const MbCurve3D& curve);

// The edge of a curve, or for a contour the compound of its segments' edges; a null shape when
// any part makes no edge.
TopoDS_Shape MakeCurveShape(const MbCurve3D& curve);

// One wire through the curves in their order, each a segment, an arc or a contour of them,
// chained end to end; false when one makes no edge, lies outside the model extent or does not
// meet the one before it.
bool MakePathWire(const std::vector<const MbCurve3D*>& curves, TopoDS_Wire& wire);

} // namespace geomix::occt
