#pragma once
// A sheet through a cloud of points: a smooth surface fitted through them (a plate over their
// mean plane, approximated as a B-spline) and bounded by the parameter box of the points, as an
// open body of one face. rt_ParameterError for fewer than 3 points or one outside the model
// extent; rt_Empty when the points lie on one line (no surface spans them); rt_Error when OCCT
// fails.
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/MbResultType.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

MbResultType SurfaceThroughPoints(const std::vector<MbCartPoint3D>& points,
                                  const MbSNameMaker& names, SPtr<MbSolid>& result);
