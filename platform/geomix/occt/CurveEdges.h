#pragma once
// OCCT edges of the kernel's curves.
#include "geomix/curves/MbCurve3D.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>

#include <optional>

namespace geomix::occt {

// The edge of a segment or an arc (a full circle for a closed arc), or of a curve OCCT
// evaluates; none for another kind of curve or when OCCT makes no edge (no length).
std::optional<TopoDS_Edge> MakeEdge(const MbCurve3D& curve);

// The edge of a curve, or for a contour the compound of its segments' edges; a null shape when
// any part makes no edge.
TopoDS_Shape MakeCurveShape(const MbCurve3D& curve);

} // namespace geomix::occt
