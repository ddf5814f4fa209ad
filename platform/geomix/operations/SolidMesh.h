#pragma once
// The triangles of a solid's faces (BRepMesh) within a sag of the true surfaces, as one mesh:
// each face's triangles turned to face out of the solid. rt_ParameterError for a sag that is not
// above 0 or not finite; rt_Error when OCCT cannot mesh a face.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/mesh/MbMesh.h"
#include "geomix/topology/MbSolid.h"

MbResultType TriangulateSolid(const MbSolid& solid, double sag, SPtr<MbMesh>& result);
