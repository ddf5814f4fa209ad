#pragma once
// Sweeps a profile along a direction: the body reaches `forward` in front of the profile's
// plane and `backward` behind it, both measured along the direction (a one-sided extrusion has
// backward 0). The direction must leave the plane; each depth is a distance and both add up to
// a length of the model extent (Math::IsDistance, Math::IsLength), or rt_ParameterError.
//
// Names (MbNameMaker): a side face after the segment it was swept from, the caps after their
// region with roles start (the backward end) and end, so that no name depends on the depths.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

// On failure the result is reset.
MbResultType ExtrusionSolid(const MbPlanarProfile& profile, const MbVector3D& direction,
                            double forward, double backward, const MbSNameMaker& names,
                            SPtr<MbSolid>& result);
