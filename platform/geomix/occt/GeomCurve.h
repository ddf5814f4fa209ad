#pragma once
// The OCCT curve of a kernel curve, for operations that hand curves to OCCT: exact for
// segments, lines, arcs, NURBS and curves OCCT evaluates; a spiral's B-spline within its stated
// tolerance (MbConeSpiral::GetApproximation); null for a contour (its segments go one by one).
#include "geomix/curves/MbCurve3D.h"

#include <Geom_Curve.hxx>

class MbNurbs3D;

namespace geomix::occt {

Handle(Geom_Curve) GeomCurveOf(const MbCurve3D& curve);
Handle(Geom_Curve) GeomCurveOf(const MbNurbs3D& curve); // in MbNurbs3D.cpp

} // namespace geomix::occt
