#pragma once
// A spline's condition by objects (IfCurveTransitions::byObjects) at one of its points: the
// derivatives its bound object asks for there. The condition's type (its "form") is one of the
// mating types: 0 the position only, 1 tangent (normal when its along flag is clear), 2 normal,
// 3 curvature, 4 third order (kept by a spline by poles only: the curve commands offer it there
// alone).
// - A curve (an edge, a curve object, an axis), at its point nearest the spline's: tangent, its
//   tangent; normal, the direction across it towards the neighbouring point; curvature, its
//   tangent and curvature vector; third order, with the change of its curvature vector along
//   its arc too.
// - A face or a datum plane: normal, its outward normal; tangent, the direction in its tangent
//   plane that the limit object gives (a plane: where the two planes meet; a curve: its tangent
//   turned into the tangent plane), towards the neighbouring point; curvature, that direction
//   with the face's curvature along it; third order, with the change of that curvature vector
//   along the face's curve in that direction too (central differences a thousandth of a unit
//   either side). Tangent, curvature and third order need the limit (NotDefined).
// The derivative runs along that direction when the condition is reversed and against it when
// not: the commands reverse the first point's condition and clear the last's, so a spline that
// starts or ends on a curve's end continues it and one that starts on a face leaves it. Its
// length is the condition's tangent length (the first kept vector's), or 1 when none is kept
// (`freeSpeed`), the speed of a curve through points by the lengths of its chords.
//
// Faults: the bound object not found (MissingReference), a point off the face
// (NoIntersection), a limit plane parallel to the face's tangent plane (NoIntersection), no
// direction across a curve towards the neighbour (Collinear).
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/NurbsConditions.h"
#include "partmodel3d/ObjectRef.h"

#include <cstdint>
#include <optional>

class IfComponent;

namespace model::curve {

struct ObjectCondition
{
    ObjectRef bound;
    std::optional<ObjectRef> limit;
    std::int64_t type = 0;
    bool along = true;
    bool reverse = false;
    double length = 0.0; // 0: not given
};

// A curve's unit tangent and curvature vector (towards the centre, its length the curvature)
// at its point nearest `at`, in the owner's coordinates; none when `ref` names no curve (an
// edge, a curve object, an axis) or the curve has no direction there.
struct CurveFrame
{
    MbVector3D tangent, curvature, third; // third: the curvature vector's change along the arc
};
std::optional<CurveFrame> CurveFrameOf(const IfComponent& owner, const ObjectRef& ref,
                                       const MbCartPoint3D& at);

// `at` the spline's point, `inward` towards its neighbour (the next point at the first point,
// the previous one elsewhere), both in the owner's coordinates.
unsigned ObjectConditionDerivatives(const IfComponent& owner, const ObjectCondition& condition,
                                    const MbCartPoint3D& at, const MbVector3D& inward,
                                    PointDerivatives& result, bool& freeSpeed);

} // namespace model::curve
