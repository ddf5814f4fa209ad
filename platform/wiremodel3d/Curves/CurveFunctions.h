#pragma once
// The curve functions the curve commands call on picked objects, each in the coordinates of the
// component that holds the object (the commands carry curves between components themselves):
// - GetCurveFromObj: the curve of a curve object, edge or axis; null for anything else.
// - GetCopyMathCurve: the curve of the picked object; built curves never change, so the copy
//   shares the built one.
// - FindCurveIntersection: the curve's parameters, ascending, where it meets the cutter: a face
//   (borders included), a datum plane (unbounded), a curve, edge or axis (within
//   Math::metricRegion), a point object or vertex lying on it; false when it meets none.
// - GetNearCurveParam: the parameter of the curve's point nearest the line through `point`
//   along `direction` (a pick ray); nearest `point` itself when the direction is zero.
// The version container selects no older rule: there is one.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"
#include "geomix/VersionContainer.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/CompTrObject.h"

#include <vector>

namespace model::curve {

SPtr<const MbCurve3D> GetCurveFromObj(IfSomething* object);
SPtr<const MbCurve3D> GetCopyMathCurve(const CompTrObject<IfSomething>& object,
                                       const VersionContainer& version);
bool FindCurveIntersection(const MbCurve3D& curve, const CompTrObject<IfSomething>& cutter,
                           std::vector<double>& parameters, const VersionContainer& version);
double GetNearCurveParam(const MbCurve3D& curve, const MbCartPoint3D& point,
                         const MbVector3D& direction);

} // namespace model::curve
