#pragma once
// Points spread along a curve by the row's method ("method": 0 evenly over its length, 1 by
// "step" of arc length, 2 evenly in its parameter), "count" of them (with method 1 and
// "wholeLength" as many as the steps fit), over the whole curve or, with "existLimits", the
// stretch between the limits (the curve's points nearest the point objects "limitRef0" and
// "limitRef1", or else those of the definitions "limit0." and "limit1."), from its start or,
// with "reverse", from its end. A closed curve's end is its
// start and is left out over the whole curve.
//
// Faults: a count below 1 or a limit missing (NotDefined), a step not above 0, more than
// maxPoints or steps past the stretch (BadSize), a value not finite (NotFinite), an unknown
// method (BadRecord), a stretch of no length (Coincident), a limit's own fault.
#include "geomix/MbCartPoint3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/ParamRecord.h"

#include <vector>

class IfComponent;

namespace model::points {

unsigned SpreadOnCurve(const ParamRecord& record, const MbCurve3D& curve,
                       const IfComponent& owner, std::vector<MbCartPoint3D>& points);

// The stretch the row runs along, from its start to its end in the curve's parameter (the
// whole curve, or between its limits; from the end when reversed).
unsigned StretchOnCurve(const ParamRecord& record, const MbCurve3D& curve,
                        const IfComponent& owner, double& from, double& to);

} // namespace model::points
