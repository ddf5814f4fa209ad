#pragma once
// Small real bodies for tests of what is built on geomix: their faces, edges and vertices are
// named from the given main name, as a builder of an object with that name would name them.
#include "basekit/SPtr.h"
#include "geomix/MbIdArr.h"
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

// An open sheet: the 10 x 10 square at the origin in the XY plane.
SPtr<const MbSolid> SquareSheet(SimpleName mainName);

} // namespace testkit
