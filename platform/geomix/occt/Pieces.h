#pragma once
// The separate pieces of an OCCT shape, in the one order every caller uses: its solids, then
// the shells that bound no solid, then the faces in no shell, each in the order of a depth-first
// walk of the shape. The same shape always lists the same pieces in the same order.
#include <TopoDS_Shape.hxx>

#include <vector>

namespace geomix::occt {

std::vector<TopoDS_Shape> PiecesOf(const TopoDS_Shape& shape);

} // namespace geomix::occt
