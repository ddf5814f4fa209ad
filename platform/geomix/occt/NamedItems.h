#pragma once
// The OCCT shapes behind items of a body that callers give by name.
#include "geomix/MbName.h"
#include "geomix/occt/ShapeData.h"
#include "geomix/topology/MbSolid.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace geomix::occt {

// False when the body has no edge (face) of that name.
bool EdgeByName(const MbSolid& solid, const MbName& name, TopoDS_Edge& edge);
bool FaceByName(const MbSolid& solid, const MbName& name, TopoDS_Face& face);

// Whether the result is a valid body for the kernel (BRepCheck).
bool IsValidResult(const TopoDS_Shape& shape);

} // namespace geomix::occt
