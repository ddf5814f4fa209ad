#pragma once
// The iso-parametric curve of a face of a solid: its surface at a fixed U (along V) or a fixed V
// (along U), placed at `percent` of the face's parameter bounds and running across them.
// rt_ParameterError for a percent outside 0 to 100 (or not finite) or a face not of the solid;
// rt_Error when OCCT fails.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbSolid.h"

MbResultType FaceIsoCurve(const MbSolid& solid, const MbFace& face, bool fixedU, double percent,
                          SPtr<const MbCurve3D>& result);
