#pragma once
// Small real bodies for tests of what is built on geomix: their faces, edges and vertices are
// named from the given main name, as a builder of an object with that name would name them.
#include "basekit/SPtr.h"
#include "geomix/MbIdArr.h"
#include "geomix/MbName.h"
#include "geomix/MbVector3D.h"
#include "geomix/topology/MbSolid.h"

namespace testkit {

// A closed 10 x 20 x 30 box with a corner at the origin.
SPtr<const MbSolid> BoxBody(SimpleName mainName);

// A closed cylinder of radius 3 and height 7 standing on the XY plane at the origin; the seam
// of its wall is its one smooth edge.
SPtr<const MbSolid> CylinderBody(SimpleName mainName);

// Two closed bodies in one: the box of BoxBody and a cylinder of radius 3 and height 7 standing
// on the XY plane at (100, 0, 0).
SPtr<const MbSolid> BoxAndCylinderBody(SimpleName mainName);

// A closed cone of base radius 3 and height 7 standing on the XY plane at the origin, its apex
// at (0, 0, 7).
SPtr<const MbSolid> ConeBody(SimpleName mainName);

// An open sheet: the 10 x 10 square at the origin in the XY plane.
SPtr<const MbSolid> SquareSheet(SimpleName mainName);

// The name of the planar face of the body whose outer normal is the direction (within 1e-9); an
// empty name when none is.
MbName FaceFacing(const MbSolid& body, const MbVector3D& normal);

} // namespace testkit
