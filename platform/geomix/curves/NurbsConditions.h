#pragma once
// Splines that meet conditions at their points beyond passing through them, on OCCT:
// - NurbsThroughDerivatives: a cubic through the points (chord-length parameters, as
//   MbNurbs3D::CreateThrough) whose first and second derivatives by its parameter are those
//   given, where given (BSplCLib::Interpolate on knots averaged from the conditions'
//   parameters: the curve is C2 everywhere, so a point given both has the curvature asked for
//   on either side). A second derivative needs a first at the same point. Closed: periodic,
//   the closing chord counted (cyclic means for the knots, OCCT's basis of the periodic curve,
//   the cyclic system solved by Eigen's sparse LU); at least 3 points.
// - DriveEndPoles: the curve by poles whose derivatives at one end are those given, by moving
//   the poles beside that end (the first derivative moves the second pole, the second the
//   third, the third the fourth; the derivatives of a NURBS are linear in its poles for fixed
//   weights). NurbsThroughDerivatives takes no third derivative.
// - NurbsSmoothedThrough: a smooth curve near the points within `tolerance` (as
//   MbNurbs3D::CreateSmoothed) that passes through each point given a tangent, in its
//   direction (AppDef_Variational with tangency constraints); `deviation` as CreateSmoothed,
//   rt_Error when the tolerance is not reached.
// - SecondDerivative: the second derivative of any curve by its parameter (OCCT's where it has
//   the curve, else by differences of the first).
// rt_ParameterError for data that make no curve (entries not one per point, a zero first
// derivative, a second without a first, too few points, coincident neighbours, a periodic
// curve, end conditions that would move the same pole); rt_Error when OCCT fails.
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbNurbs3D.h"

#include <optional>
#include <vector>

// The first, second and third derivatives asked for at a point; each needs the one before.
struct PointDerivatives
{
    std::optional<MbVector3D> first, second, third;
};

MbResultType NurbsThroughDerivatives(const std::vector<MbCartPoint3D>& points,
                                     const std::vector<PointDerivatives>& derivatives,
                                     bool closed, SPtr<MbNurbs3D>& result);

// `atStart` the first end, else the last; `other` what the other end drives (for the check
// that both ends do not move one pole). The data stay as they were on failure.
MbResultType DriveEndPoles(MbNurbs3D::Data& data, bool atStart, const PointDerivatives& wanted,
                           const PointDerivatives& other = {});

MbResultType NurbsSmoothedThrough(const std::vector<MbCartPoint3D>& points,
                                  const std::vector<std::optional<MbVector3D>>& tangents,
                                  double tolerance, SPtr<MbNurbs3D>& result, double& deviation);

MbVector3D SecondDerivative(const MbCurve3D& curve, double t);
