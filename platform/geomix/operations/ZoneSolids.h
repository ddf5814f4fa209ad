#pragma once
// The solids of zones: a region enclosed by a mesh, and a box cut into cells.
//
// Faces are named by the generating input they come from (MbSNameMaker, role lateralFace): a
// mesh face by its triangle's index, a cell face by the side of the box or the cutting plane
// it lies on (1-6 the box's sides -X, +X, -Y, +Y, -Z, +Z; 7 on the planes in their order).
#include "basekit/SPtr.h"
#include "geomix/MbCube.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/mesh/MbMesh.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// The solids the mesh's closed shells enclose. rt_Empty for a mesh without triangles,
// rt_OpenContour when a shell of it does not close, rt_ParameterError for a point outside the
// model extent (or not finite).
MbResultType MeshSolid(const MbMesh& mesh, const MbSNameMaker& names, SPtr<MbSolid>& result);

// The box `box` (given in the placement's axes) cut by the planes (each through its origin,
// across its Z axis), one solid per cell. A box without volume or outside the model extent
// gives rt_ParameterError; planes that miss the box leave it whole.
MbResultType BoxCellsSolid(const MbPlacement3D& place, const MbCube& box,
                           const std::vector<MbPlacement3D>& planes, const MbSNameMaker& names,
                           SPtr<MbSolid>& result);
