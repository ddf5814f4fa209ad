#pragma once
// A polygonal mesh as Open CASCADE shapes: each triangle a planar face, neighbouring triangles
// sharing their edge, all in one shell (a closed mesh gives a closed shell, never a solid: a
// mesh is written as what it is).
#include <TopoDS_Shape.hxx>

class MbMesh;

namespace geomix::occt {

// Triangles without area are left out; null when none is left.
TopoDS_Shape MakeMeshShape(const MbMesh& mesh);

} // namespace geomix::occt
