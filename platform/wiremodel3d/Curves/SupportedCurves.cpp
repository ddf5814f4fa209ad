#include "wiremodel3d/Curves/SupportedCurves.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>
#include <string>

namespace model::curve {

namespace {

std::string Indexed(const char* key, std::size_t index)
{
    return key + std::to_string(index);
}

// Point support i in the part's coordinates.
unsigned PointSupport(const ParamRecord& record, std::size_t i, const IfComponent& owner,
                      MbCartPoint3D& point)
{
    const std::unique_ptr<CPoint3DParamBase> param = ReadPoint3DParam(record, PointPrefix(i));
    if (!param)
        return builderr::NotDefined;
    return param->Evaluate(&owner, PlacementOf(record), point);
}

// The base plane moved through `through`.
unsigned BasePlane(const ParamRecord& record, const IfComponent& owner,
                   const MbCartPoint3D& through, MbPlacement3D& plane)
{
    plane = PlacementOf(record);
    if (const auto* ref = record.GetAs<ObjectRef>("basePlane")) {
        const std::optional<MbPlacement3D> base = datum::PlaneOfRef(owner, *ref);
        if (!base)
            return builderr::MissingReference;
        plane = *base;
    }
    plane.Move(through - plane.GetOrigin());
    return builderr::None;
}

// Where the reference point of numeric support i lies in the plane, from its origin: false
// without one, `code` MissingReference when it is not found.
bool ReferenceInPlane(const ParamRecord& record, std::size_t i, const IfComponent& owner,
                      const MbPlacement3D& plane, double& x, double& y, unsigned& code)
{
    code = builderr::None;
    const auto* ref = record.GetAs<ObjectRef>(Indexed("valueRef", i));
    if (!ref)
        return false;
    const std::optional<MbCartPoint3D> at = datum::PointOf(owner, *ref);
    if (!at) {
        code = builderr::MissingReference;
        return true;
    }
    const MbVector3D to = *at - plane.GetOrigin();
    x = to.Dot(plane.GetAxisX()), y = to.Dot(plane.GetAxisY());
    return true;
}

// The value of numeric support i: builderr::None, NotDefined or NotFinite.
unsigned Value(const ParamRecord& record, std::size_t i, double& value)
{
    const double* kept = record.GetAs<double>(Indexed("value", i));
    if (!kept)
        return builderr::NotDefined;
    value = *kept;
    return std::isfinite(value) ? builderr::None : builderr::NotFinite;
}

// The angle (radians) of numeric support i: towards its reference point, else its value.
unsigned AngleSupport(const ParamRecord& record, std::size_t i, const IfComponent& owner,
                      const MbPlacement3D& plane, double& angle)
{
    double x = 0.0, y = 0.0;
    unsigned code = builderr::None;
    if (ReferenceInPlane(record, i, owner, plane, x, y, code)) {
        if (code)
            return code;
        if (std::hypot(x, y) <= Math::metricRegion)
            return builderr::Coincident;
        angle = std::atan2(y, x);
        return builderr::None;
    }
    if (const unsigned missing = Value(record, i, angle))
        return missing;
    angle *= Math::DEGRAD;
    return builderr::None;
}

// The length of numeric support i: the distance in the plane to its reference point, else its
// value.
unsigned LengthSupport(const ParamRecord& record, std::size_t i, const IfComponent& owner,
                       const MbPlacement3D& plane, double& length)
{
    double x = 0.0, y = 0.0;
    unsigned code = builderr::None;
    if (ReferenceInPlane(record, i, owner, plane, x, y, code)) {
        if (code)
            return code;
        length = std::hypot(x, y);
    } else if (const unsigned missing = Value(record, i, length)) {
        return missing;
    }
    return length > Math::metricRegion && Math::IsLength(length) ? builderr::None
                                                                  : builderr::BadSize;
}

// The point of the tangent curve "valueRef3" nearest the centre.
unsigned NearestOnTangentCurve(const ParamRecord& record, const IfComponent& owner,
                               const MbCartPoint3D& centre, MbCartPoint3D& nearest)
{
    const auto* ref = record.GetAs<ObjectRef>("valueRef3");
    if (!ref)
        return builderr::NotDefined;
    const SPtr<const MbCurve3D> touched = CurveOfRef(owner, *ref);
    if (!touched)
        return builderr::MissingReference;
    touched->PointOn(datum::NearestParam(*touched, centre), nearest);
    return builderr::None;
}

unsigned ArcByCentre(const ParamRecord& record, bool tangent, const IfComponent& owner,
                     SPtr<const MbRefItem>& curve)
{
    MbCartPoint3D centre;
    MbPlacement3D plane;
    if (const unsigned code = PointSupport(record, 0, owner, centre))
        return code;
    if (const unsigned code = BasePlane(record, owner, centre, plane))
        return code;
    double a1 = 0.0, a2 = 0.0, radius = 0.0;
    if (const unsigned code = AngleSupport(record, 1, owner, plane, a1))
        return code;
    if (const unsigned code = AngleSupport(record, 2, owner, plane, a2))
        return code;
    if (tangent) {
        // Touching the curve where it passes nearest the centre.
        MbCartPoint3D nearest;
        if (const unsigned code = NearestOnTangentCurve(record, owner, centre, nearest))
            return code;
        radius = nearest.DistanceToPoint(centre);
        if (!(radius > Math::metricRegion))
            return builderr::Coincident;
    } else if (const unsigned code = LengthSupport(record, 3, owner, plane, radius)) {
        return code;
    }
    if (!Math::IsRadius(radius))
        return builderr::BadSize;
    if (const bool* reversed = record.GetAs<bool>("reversed"); reversed && *reversed) {
        // Turning against the normal: the same angles in the plane seen from its back.
        plane.InitXY(plane.GetOrigin(), plane.GetAxisX(), -plane.GetAxisY());
        a1 = -a1, a2 = -a2;
    }
    const bool* closed = record.GetAs<bool>("closed");
    if (closed && *closed) {
        curve = SPtr<const MbRefItem>(new MbArc3D(plane, radius));
        return builderr::None;
    }
    double sweep = std::remainder(a2 - a1, Math::PI2);
    if (sweep < 0.0)
        sweep += Math::PI2;
    if (sweep <= Math::angleRegion)
        return builderr::BadSize;
    curve = SPtr<const MbRefItem>(new MbArc3D(plane, radius, a1, a1 + sweep));
    return builderr::None;
}

unsigned ArcByTwoPointsAndDirection(const ParamRecord& record, const IfComponent& owner,
                                    SPtr<const MbRefItem>& curve)
{
    MbCartPoint3D points[2];
    for (std::size_t i = 0; i < 2; ++i)
        if (const unsigned code = PointSupport(record, i, owner, points[i]))
            return code;
    MbVector3D direction;
    if (const unsigned code = ArcDirection(record, owner, direction))
        return code;
    const auto* link = record.GetAs<std::int64_t>("dirLink");
    const bool atEnd = link && *link == 1;
    // The circle through both points tangent at the linked one: built from the linked point,
    // travelling backwards from the end.
    const MbCartPoint3D& from = atEnd ? points[1] : points[0];
    const MbCartPoint3D& to = atEnd ? points[0] : points[1];
    const MbVector3D travel = atEnd ? -direction : direction;
    const MbVector3D chord = to - from;
    if (chord.Length() <= Math::metricRegion)
        return builderr::Coincident;
    MbVector3D inward = chord - travel * chord.Dot(travel);
    if (inward.Length() <= Math::metricRegion * chord.Length() || !inward.Normalize())
        return builderr::Collinear;
    const double radius = chord.Dot(chord) / (2.0 * chord.Dot(inward));
    if (!Math::IsRadius(radius))
        return builderr::BadSize;
    const MbCartPoint3D centre = from + inward * radius;
    // Leaving `from` along `travel` the circle turns about travel x inward; from point 0 the
    // arc turns that way, or the other way when the circle was built from the end.
    MbVector3D x = points[0] - centre;
    x.Normalize();
    MbVector3D z = travel.Cross(inward) * (atEnd ? -1.0 : 1.0);
    z.Normalize();
    MbPlacement3D place;
    place.InitXY(centre, x, z.Cross(x));
    const MbVector3D end = points[1] - centre;
    double sweep = std::atan2(end.Dot(place.GetAxisY()), end.Dot(place.GetAxisX()));
    if (sweep <= Math::angleRegion)
        sweep += Math::PI2;
    curve = SPtr<const MbRefItem>(new MbArc3D(place, radius, 0.0, sweep));
    return builderr::None;
}

} // namespace

bool IsSuitableArcDirection(const IfComponent& owner, const ObjectRef& object)
{
    return datum::LineOfRef(owner, object) || datum::PlaneOfRef(owner, object);
}

unsigned ArcDirection(const ParamRecord& record, const IfComponent& owner, MbVector3D& direction)
{
    if (const auto* ref = record.GetAs<ObjectRef>("valueRef2")) {
        if (const std::optional<MbAxis3D> line = datum::LineOfRef(owner, *ref))
            direction = line->GetAxisZ();
        else if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, *ref))
            direction = plane->GetAxisZ();
        else
            return datum::Locate(owner, *ref) ? builderr::NotSupported
                                               : builderr::MissingReference;
    } else if (const auto* list = record.GetAs<NumberList>("direction"); list && list->size() == 3) {
        const MbPlacement3D place = PlacementOf(record);
        direction = place.GetAxisX() * (*list)[0] + place.GetAxisY() * (*list)[1] +
                    place.GetAxisZ() * (*list)[2];
    } else {
        return builderr::NotDefined;
    }
    const bool* reversed = record.GetAs<bool>("directionReversed");
    if (reversed && *reversed)
        direction = -direction;
    return direction.Normalize() ? builderr::None : builderr::NotDefined;
}

unsigned TangentArcCentre(const ParamRecord& record, const IfComponent& owner,
                          MbCartPoint3D& centre)
{
    if (const unsigned code = PointSupport(record, 0, owner, centre))
        return code;
    double radius = 0.0;
    if (const unsigned code = Value(record, 3, radius))
        return code;
    if (!(radius > Math::metricRegion) || !Math::IsRadius(radius))
        return builderr::BadSize;
    MbCartPoint3D nearest;
    if (const unsigned code = NearestOnTangentCurve(record, owner, centre, nearest))
        return code;
    MbVector3D away = centre - nearest;
    if (!away.Normalize())
        return builderr::Coincident; // on the curve: no side to keep
    centre = nearest + away * radius;
    return builderr::None;
}

unsigned SupportValueAt(const ParamRecord& record, std::int64_t kind, std::size_t index,
                        const IfComponent& owner, const MbCartPoint3D& point, double& value)
{
    const bool byCentre = kind == 1 || kind == 3;
    if (!(byCentre && index >= 1 && index <= 3) && !(kind == 5 && (index == 1 || index == 2)))
        return builderr::BadRecord;
    MbCartPoint3D from;
    MbPlacement3D plane;
    if (const unsigned code = PointSupport(record, 0, owner, from))
        return code;
    if (const unsigned code = BasePlane(record, owner, from, plane))
        return code;
    const MbVector3D to = point - from;
    const double x = to.Dot(plane.GetAxisX()), y = to.Dot(plane.GetAxisY());
    if (std::hypot(x, y) <= Math::metricRegion)
        return builderr::Coincident;
    const bool length = (byCentre && index == 3) || (kind == 5 && index == 1);
    value = length ? std::hypot(x, y) : std::atan2(y, x) / Math::DEGRAD;
    return builderr::None;
}

unsigned SupportedArc(const ParamRecord& record, std::int64_t kind, const IfComponent& owner,
                      SPtr<const MbRefItem>& curve)
{
    curve.reset();
    switch (kind) {
    case 1:
        return ArcByCentre(record, false, owner, curve);
    case 2:
        return ArcByTwoPointsAndDirection(record, owner, curve);
    case 3:
        return ArcByCentre(record, true, owner, curve);
    default:
        return builderr::BadRecord;
    }
}

unsigned SupportedSegment(const ParamRecord& record, const IfComponent& owner,
                          SPtr<const MbRefItem>& curve)
{
    curve.reset();
    MbCartPoint3D start;
    MbPlacement3D plane;
    if (const unsigned code = PointSupport(record, 0, owner, start))
        return code;
    if (const unsigned code = BasePlane(record, owner, start, plane))
        return code;
    double length = 0.0, angle = 0.0;
    if (const unsigned code = LengthSupport(record, 1, owner, plane, length))
        return code;
    if (const unsigned code = AngleSupport(record, 2, owner, plane, angle))
        return code;
    const MbCartPoint3D end =
        start + (plane.GetAxisX() * std::cos(angle) + plane.GetAxisY() * std::sin(angle)) * length;
    if (!Math::IsInExtent(end))
        return builderr::BadSize;
    curve = SPtr<const MbRefItem>(new MbLineSegment3D(start, end));
    return builderr::None;
}

} // namespace model::curve
