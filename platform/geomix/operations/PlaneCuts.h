#pragma once
// What is left of a body cut by planes: each plane (through its origin, across its Z axis)
// takes away the part of the body on the side its Z axis points to (BRepAlgoAPI_Cut with OCCT's
// half-spaces). Faces are named as the body's where they come from it, the cut faces from the
// plane's index (MbSNameMaker, role lateralFace, from 1). rt_Empty when nothing is left;
// rt_ParameterError for a plane that is not one.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

MbResultType CutByPlanes(const MbSolid& body, const std::vector<MbPlacement3D>& planes,
                         const MbSNameMaker& names, SPtr<MbSolid>& result);
