#pragma once
// The faces of a profile as an open body (a sheet): one planar face per region, its holes cut
// out. What a sketch's closed contours bound, before anything sweeps them.
//
// Names (MbNameMaker): an edge as a sketch edge, [main, simple name of its segment]; a face as
// the start cap of its region.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

// rt_OpenContour, rt_NotPlanar or rt_SelfIntersection for a profile that bounds no region
// (MbPlanarProfile); on failure the result is reset.
MbResultType SheetSolid(const MbPlanarProfile& profile, const MbSNameMaker& names,
                        SPtr<MbSolid>& result);
