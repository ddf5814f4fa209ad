#pragma once
// Turns a profile about an axis by an angle in radians (0 < angle <= 2 pi), counter-clockwise
// about the axis direction. The axis must not cross the profile; a profile that touches it
// closes up there.
//
// Names (MbNameMaker): a face after the segment it was turned from; a partial turn adds the
// profile's two positions as caps (roles start and end), so no name depends on the angle but
// for the caps a full turn does not have.
#include "basekit/SPtr.h"
#include "geomix/MbAxis3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

// On failure the result is reset; an angle outside (0, 2 pi] or an axis outside the model extent
// (Math::IsAxis) gives rt_ParameterError, an axis across the profile rt_SelfIntersection.
MbResultType RevolutionSolid(const MbPlanarProfile& profile, const MbAxis3D& axis, double angle,
                             const MbSNameMaker& names, SPtr<MbSolid>& result);
