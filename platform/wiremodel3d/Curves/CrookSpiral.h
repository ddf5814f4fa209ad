#pragma once
// A spiral wound about a bent axis, the crook curve: for t in [0, 2 pi turns] the point lies at
// the radius r(t) = r1 + (r2 - r1) t / (2 pi turns) from the crook's point an arc length of
// step t / (2 pi) along it, at the angle start + t (start - t when left) in the crook's
// rotation-minimising frame (double reflection over 4,096 stretches of the crook), whose first
// axis starts as `startAxis` turned across the crook's start tangent. A straight crook gives
// the spiral MbConeSpiral holds. Fitted within `tolerance` (FitToFunction).
//
// Faults: a crook that is not long enough for the spiral or has no direction at its start
// (BadSize), what the fit answers.
#include "basekit/SPtr.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/curves/MbNurbs3D.h"

namespace model::curve {

struct CrookSpiralParams
{
    double radius1 = 0.0, radius2 = 0.0, step = 0.0, turns = 0.0, startAngle = 0.0;
    bool left = false;
    MbVector3D startAxis;
};

unsigned CrookSpiral(const MbCurve3D& crook, const CrookSpiralParams& params, double tolerance,
                     SPtr<MbNurbs3D>& result);

} // namespace model::curve
