#include "wiremodel3d/Curves/ObjectConditions.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/Math.h"
#include "geomix/operations/FacePoints.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/CurveVertices.h"

#include <algorithm>

namespace model::curve {

namespace {

enum MatingType : std::int64_t {
    position = 0,
    tangent = 1,
    normal = 2,
    curvature = 3,
    thirdOrder = 4
};

// The curvature vector of the curve at t (towards the centre, its length the curvature).
MbVector3D CurvatureVectorAt(const MbCurve3D& curve, double t)
{
    MbVector3D d1;
    curve.FirstDer(t, d1);
    const MbVector3D d2 = SecondDerivative(curve, t);
    const double speed2 = d1.Dot(d1);
    if (!(speed2 > 0.0))
        return {};
    return (d2 - d1 * (d2.Dot(d1) / speed2)) * (1.0 / speed2);
}

} // namespace

std::optional<CurveFrame> CurveFrameOf(const IfComponent& owner, const ObjectRef& ref,
                                       const MbCartPoint3D& at)
{
    const std::optional<datum::Located> found = datum::Locate(owner, ref);
    const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    const SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
    MbMatrix3D fromOwner;
    if (!curve || !found->toOwner.Div(fromOwner))
        return std::nullopt;
    MbCartPoint3D local = at;
    local.Transform(fromOwner);
    const double t = datum::NearestParam(*curve, local);
    MbVector3D d1;
    curve->FirstDer(t, d1);
    const double speed = d1.Length();
    if (!(speed > Math::LengthEps.Get()))
        return std::nullopt;
    CurveFrame frame{d1 * (1.0 / speed), CurvatureVectorAt(*curve, t), {}};
    // The change of the curvature vector along the arc, by central differences.
    const double t0 = curve->GetTMin(), t1 = curve->GetTMax();
    const double h = 1e-4 * std::min(std::max(t1 - t0, 1e-9), 1.0);
    const double a = std::max(t0, t - h), b = std::min(t1, t + h);
    frame.third = (CurvatureVectorAt(*curve, b) - CurvatureVectorAt(*curve, a)) *
                  (1.0 / ((b - a) * speed));
    frame.tangent.Transform(found->toOwner);
    frame.curvature.Transform(found->toOwner);
    frame.third.Transform(found->toOwner);
    return frame;
}

namespace {

// The direction in the plane of `normal` that the limit object gives at `at`.
unsigned LimitDirection(const IfComponent& owner, const ObjectRef& limit, const MbCartPoint3D& at,
                        const MbVector3D& normal, MbVector3D& direction)
{
    if (const std::optional<CurveFrame> frame = CurveFrameOf(owner, limit, at)) {
        direction = frame->tangent - normal * frame->tangent.Dot(normal);
    } else if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, limit)) {
        direction = normal.Cross(plane->GetAxisZ());
    } else {
        return builderr::MissingReference;
    }
    return direction.Normalize() ? builderr::None : builderr::NoIntersection;
}

unsigned BendCode(MbResultType result)
{
    return result == rt_Empty ? builderr::NoIntersection : builderr::FromKernel(result);
}

// The curvature vector at `at` of the face's curves that run along `direction`, and with
// `third` its change along their arc, by central differences between the feet of points a
// small step either side along the direction.
unsigned FaceBend(const datum::LocatedFace& face, const MbCartPoint3D& at,
                  const MbVector3D& direction, bool third, MbVector3D& bend, MbVector3D& change)
{
    MbCartPoint3D foot;
    MbVector3D outward;
    if (const MbResultType bent =
            FaceBendAlong(face.Solid(), *face.face, at, direction, foot, outward, bend))
        return BendCode(bent);
    if (!third)
        return builderr::None;
    constexpr double step = 1e-3;
    MbCartPoint3D feet[2];
    MbVector3D bends[2];
    for (int side = 0; side < 2; ++side) {
        const MbCartPoint3D near = foot + direction * (side == 0 ? -step : step);
        if (const MbResultType bent = FaceBendAlong(face.Solid(), *face.face, near, direction,
                                                    feet[side], outward, bends[side]))
            return BendCode(bent);
    }
    const double arc = feet[0].DistanceToPoint(feet[1]);
    if (!(arc > 0.0))
        return builderr::NoIntersection;
    change = (bends[1] - bends[0]) * (1.0 / arc);
    return builderr::None;
}

} // namespace

unsigned ObjectConditionDerivatives(const IfComponent& owner, const ObjectCondition& condition,
                                    const MbCartPoint3D& at, const MbVector3D& inward,
                                    PointDerivatives& result, bool& freeSpeed)
{
    result = {};
    freeSpeed = false;
    const std::int64_t type = condition.type;
    if (type == position)
        return builderr::None;
    if (type < position || type > thirdOrder)
        return builderr::NotSupported;
    const bool across = type == normal || (type == tangent && !condition.along);
    MbVector3D direction, bend, change;
    if (const std::optional<CurveFrame> frame = CurveFrameOf(owner, condition.bound, at)) {
        direction = frame->tangent;
        bend = frame->curvature;
        change = frame->third;
        if (across) {
            direction = inward - frame->tangent * inward.Dot(frame->tangent);
            if (!direction.Normalize())
                return builderr::Collinear;
        }
    } else {
        MbVector3D faceNormal;
        const std::optional<datum::LocatedFace> face = datum::FaceOfRef(owner, condition.bound);
        if (face) {
            MbCartPoint3D foot;
            if (const unsigned code =
                    datum::NormalOnFace(owner, condition.bound, at, foot, faceNormal))
                return code;
        } else if (const std::optional<MbPlacement3D> plane =
                       datum::PlaneOfRef(owner, condition.bound)) {
            faceNormal = plane->GetAxisZ();
        } else {
            return builderr::MissingReference;
        }
        direction = faceNormal;
        if (!across) {
            if (!condition.limit)
                return builderr::NotDefined;
            if (const unsigned code =
                    LimitDirection(owner, *condition.limit, at, faceNormal, direction))
                return code;
            if (direction.Dot(inward) < 0.0)
                direction = -direction;
            if (type >= curvature && face)
                if (const unsigned code =
                        FaceBend(*face, at, direction, type == thirdOrder, bend, change))
                    return code;
        }
    }
    freeSpeed = !(condition.length > Math::LengthEps.Get());
    const double length = freeSpeed ? 1.0 : condition.length;
    const double sense = condition.reverse ? 1.0 : -1.0;
    result.first = direction * (sense * length);
    if (type >= curvature)
        result.second = SecondDerivativeFor(*result.first, bend);
    // At a constant speed the arc's third derivative scales with its cube; reversed, it turns.
    if (type == thirdOrder)
        result.third = change * (sense * length * length * length);
    return builderr::None;
}

} // namespace model::curve
