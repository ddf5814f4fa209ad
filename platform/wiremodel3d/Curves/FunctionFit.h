#pragma once
// A curve fitted to a point function of a parameter t in [t1, t2] (a law, a curve wrapped onto a
// surface...): an MbNurbs3D at the function's own parameters, within `tolerance` of it at and
// midway between the samples, which are doubled from 64 up to 8,192 until it keeps within.
// LawFailed when the function has no point somewhere it is asked; ToleranceNotReached when no
// fit keeps within the tolerance.
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/curves/MbNurbs3D.h"

#include <functional>

namespace model::curve {

using PointFunction = std::function<bool(double t, MbCartPoint3D& point)>;

unsigned FitToFunction(const PointFunction& function, double t1, double t2, double tolerance,
                       SPtr<MbNurbs3D>& curve);

} // namespace model::curve
