#pragma once
// A rib: an open chain of curves lying in a plane, made a wall across that plane (forward along
// the plane's normal, backward against it) and grown within the plane until it meets the body,
// to which it is fused.
//
// Names (MbNameMaker): the rib's faces after the chain's curve they grew from (simple name
// i + 1, lateralFace); the body's faces keep theirs, trimmed or not.
//
// rt_ParameterError: a placement or a curve outside the model extent, a chain that makes no
// open wire in the plane, thicknesses that are not finite, negative or both no length.
// rt_Error: the wall meets no face of the body, or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// On failure the result is reset and the origins are empty.
MbResultType RibSolid(const MbSolid& solid, const std::vector<const MbCurve3D*>& chain,
                      const MbPlacement3D& plane, double forward, double backward,
                      const MbSNameMaker& names, SPtr<MbSolid>& result,
                      std::vector<MbPieceOrigin>& origins);
