#include "datummodel3d/Points/PointParamKinds.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/Math.h"
#include "geomix/MbAxis3D.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/operations/CurveCrossings.h"
#include "geomix/operations/FacePoints.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfRefObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::string Key(std::string_view prefix, std::string_view field)
{
    return std::string(prefix) + std::string(field);
}

std::string RefKey(std::string_view prefix, std::size_t index)
{
    return Key(prefix, "ref" + std::to_string(index));
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

unsigned Polar(const CPoint3DParamWithRef& from, const MbCartPoint3D& cartesian,
               const IfComponent* owner, const MbPlacement3D& place, MbCartPoint3D& point)
{
    CPoint3DParamCoord coord(cartesian);
    coord.SetRefObject(from.GetRefObject());
    return coord.Evaluate(owner, place, point);
}

// A curve object (or edge) with the motion into the owner's coordinates.
struct OwnedCurve
{
    SPtr<const MbCurve3D> curve;
    MbMatrix3D toOwner;

    MbCartPoint3D At(double t) const
    {
        MbCartPoint3D p;
        curve->PointOn(t, p);
        p.Transform(toOwner);
        return p;
    }
};

std::optional<OwnedCurve> CurveOf(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<model::datum::Located> found = model::datum::Locate(owner, ref);
    const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
    if (!curve)
        return std::nullopt;
    return OwnedCurve{std::move(curve), found->toOwner};
}

// The parameter `length` along the curve from `from` (backwards when `back`); BadSize when the
// curve ends before.
unsigned ParamAtLength(const MbCurve3D& curve, double from, double length, bool back, double& t)
{
    const double end = back ? curve.GetTMin() : curve.GetTMax();
    if (!std::isfinite(length))
        return builderr::NotFinite;
    if (length < 0.0 ||
        model::datum::ArcLength(curve, from, end) < length - Math::metricRegion)
        return builderr::BadSize;
    double lo = from, hi = end;
    for (int i = 0; i < 100 && std::abs(hi - lo) > 1e-15 * (1.0 + std::abs(end)); ++i) {
        const double mid = 0.5 * (lo + hi);
        (model::datum::ArcLength(curve, from, mid) < length ? lo : hi) = mid;
    }
    t = 0.5 * (lo + hi);
    return builderr::None;
}

// The point at the definition's offset along the curve from the parameter `from`.
unsigned PointAlong(const CPoint3DParamByObjects& param, const OwnedCurve& on, double from,
                    MbCartPoint3D& point)
{
    const MbCurve3D& curve = *on.curve;
    const bool back = param.GetReverse();
    const double offset = param.GetOffset();
    if (!std::isfinite(offset))
        return builderr::NotFinite;
    double t = from;
    unsigned code = builderr::None;
    switch (param.GetOffsetType()) {
    case CPoint3DParamByObjects::percent:
        code = ParamAtLength(
            curve, from,
            offset / 100.0 * model::datum::ArcLength(curve, curve.GetTMin(), curve.GetTMax()),
            back, t);
        break;
    case CPoint3DParamByObjects::length:
        code = ParamAtLength(curve, from, offset, back, t);
        break;
    case CPoint3DParamByObjects::angle: {
        // An arc is parametrised by its angle.
        const auto* arc = dynamic_cast<const MbArc3D*>(&curve);
        if (!arc)
            return builderr::NotSupported;
        t = from + (back ? -1.0 : 1.0) * Radians(offset);
        if (t < curve.GetTMin() - Math::paramEpsilon || t > curve.GetTMax() + Math::paramEpsilon)
            return builderr::BadSize;
        break;
    }
    default:
        return builderr::BadRecord;
    }
    if (code != builderr::None)
        return code;
    point = on.At(t);
    return builderr::None;
}

// Where the curve crosses the plane, in the order of its parameter (sign changes of the
// distance on a fine sampling, then bisection).
std::vector<MbCartPoint3D> PlaneCrossings(const OwnedCurve& on, const MbPlacement3D& plane)
{
    const MbCurve3D& curve = *on.curve;
    const auto distance = [&](double t) {
        return (on.At(t) - plane.GetOrigin()).Dot(plane.GetAxisZ());
    };
    constexpr int samples = 1024;
    const double t0 = curve.GetTMin(), t1 = curve.GetTMax();
    std::vector<MbCartPoint3D> points;
    double a = t0, da = distance(a);
    for (int i = 1; i <= samples; ++i) {
        const double b = t0 + (t1 - t0) * i / samples, db = distance(b);
        if (std::abs(da) <= Math::metricRegion) {
            points.push_back(on.At(a));
        } else if (da * db < 0.0) {
            double lo = a, hi = b, dlo = da;
            for (int k = 0; k < 100; ++k) {
                const double mid = 0.5 * (lo + hi), dm = distance(mid);
                if (dm * dlo <= 0.0)
                    hi = mid;
                else
                    lo = mid, dlo = dm;
            }
            points.push_back(on.At(0.5 * (lo + hi)));
        }
        a = b, da = db;
    }
    if (std::abs(da) <= Math::metricRegion)
        points.push_back(on.At(a));
    // A crossing on a sample is found once; a closed curve's end is its start.
    const auto same = [](const MbCartPoint3D& p, const MbCartPoint3D& q) {
        return p.DistanceToPoint(q) <= Math::metricRegion;
    };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 1 && curve.IsClosed() && same(points.front(), points.back()))
        points.pop_back();
    return points;
}

// Where the line through `origin` along `direction` (only its forward half for a ray) crosses
// the face, nearest the origin first along the direction.
unsigned LineFaceCrossings(const model::datum::LocatedFace& face, const MbCartPoint3D& origin,
                           const MbVector3D& direction, bool ray, std::vector<MbCartPoint3D>& points)
{
    if (!Math::IsInExtent(origin) || !Math::IsDirection(direction))
        return builderr::NotFinite;
    MbVector3D along = direction;
    along.Normalize();
    const MbLineSegment3D line(ray ? origin : origin - along * Math::maxLength,
                               origin + along * Math::maxLength);
    if (CurveFaceCrossings(line, face.Solid(), *face.face, points) != rt_Success)
        return builderr::KernelFailure;
    std::sort(points.begin(), points.end(), [&](const MbCartPoint3D& p, const MbCartPoint3D& q) {
        return (p - origin).Dot(along) < (q - origin).Dot(along);
    });
    return points.empty() ? builderr::NoIntersection : builderr::None;
}

// The line of offset type 1: where the two planar objects meet, each moved by its length along
// its normal, or turned by its angle about the line where the two meet.
unsigned TwoPlanesLine(const CPoint3DParamSurface& param, const IfComponent& owner,
                       MbCartPoint3D& at, MbVector3D& along)
{
    if (!param.GetRefObject(1) || !param.GetRefObject(2))
        return builderr::NotDefined;
    std::optional<MbPlacement3D> planes[2] = {
        model::datum::PlaneOfRef(owner, *param.GetRefObject(1)),
        model::datum::PlaneOfRef(owner, *param.GetRefObject(2))};
    if (!planes[0] || !planes[1])
        return builderr::NotPlanar;
    using Kind = CPoint3DParamSurface::RefParamType;
    const Kind kinds[2] = {param.GetParamType(1), param.GetParamType(2)};
    if (kinds[0] == Kind::angle && kinds[1] == Kind::angle)
        return builderr::BadRecord; // both turned about their common line meet only in it
    MbCartPoint3D hinge;
    MbVector3D hingeAlong;
    const bool meet = model::datum::PlanesMeet(*planes[0], *planes[1], hinge, hingeAlong);
    for (std::size_t i = 0; i < 2; ++i) {
        if (kinds[i] == Kind::length) {
            planes[i]->Move(planes[i]->GetAxisZ() * param.GetOffset(i));
            continue;
        }
        if (!meet)
            return builderr::NoIntersection;
        planes[i]->Rotate(MbAxis3D(hinge, hingeAlong), Radians(param.GetOffset(i)));
    }
    return model::datum::PlanesMeet(*planes[0], *planes[1], at, along) ? builderr::None
                                                                       : builderr::NoIntersection;
}

// The system the coordinates of offset types 2, 3 and 4 are given in: that of the support
// object "ref3" (a plane, a coordinate system, a planar face; a point or vertex moves the
// owner's axes to it), else the owner's.
unsigned CoordinateFrame(const CPoint3DParamSurface& param, const IfComponent& owner,
                         const MbPlacement3D& place, MbPlacement3D& frame)
{
    frame = place;
    const std::optional<ObjectRef>& support = param.GetRefObject(3);
    if (!support)
        return builderr::None;
    if (const std::optional<MbPlacement3D> system =
            model::datum::PlacementOfRef(owner, *support)) {
        frame = *system;
    } else if (const std::optional<MbCartPoint3D> at = model::datum::PointOf(owner, *support)) {
        frame.Move(*at - frame.GetOrigin());
    } else {
        return builderr::MissingReference;
    }
    return builderr::None;
}

// The crossings of the face by the line of offset types 1 to 4, in solution order.
unsigned SurfaceCrossings(const CPoint3DParamSurface& param, const IfComponent& owner,
                          const model::datum::LocatedFace& face, const MbPlacement3D& place,
                          std::vector<MbCartPoint3D>& points)
{
    if (param.GetOffsetType() == 1) {
        MbCartPoint3D at;
        MbVector3D along;
        if (const unsigned code = TwoPlanesLine(param, owner, at, along))
            return code;
        return LineFaceCrossings(face, at, along, false, points);
    }
    MbPlacement3D frame;
    if (const unsigned code = CoordinateFrame(param, owner, place, frame))
        return code;
    const double first = param.GetOffset(0), second = param.GetOffset(1);
    const MbVector3D x = frame.GetAxisX(), y = frame.GetAxisY(), z = frame.GetAxisZ();
    switch (param.GetOffsetType()) {
    case 2: { // X and Y, or radius and angle: the line along Z
        if (param.IsPolar() && first < 0.0)
            return builderr::BadSize;
        const MbVector3D offset =
            param.IsPolar() ? (x * std::cos(Radians(second)) + y * std::sin(Radians(second))) * first
                            : x * first + y * second;
        return LineFaceCrossings(face, frame.GetOrigin() + offset, z, false, points);
    }
    case 3: { // angle A about Z and height Z: the ray from the axis
        const double a = Radians(first);
        return LineFaceCrossings(face, frame.GetOrigin() + z * second,
                                 x * std::cos(a) + y * std::sin(a), true, points);
    }
    default: { // angle A about Z and angle B up from XY: the ray from the origin
        const double a = Radians(first), b = Radians(second);
        return LineFaceCrossings(face, frame.GetOrigin(),
                                 (x * std::cos(a) + y * std::sin(a)) * std::cos(b) +
                                     z * std::sin(b),
                                 true, points);
    }
    }
}

} // namespace

unsigned CPoint3DParamCylindr::Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                                        MbCartPoint3D& point) const
{
    const MbCartPoint3D& c = GetPoint();
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
        return builderr::NotFinite;
    if (c.x < 0.0)
        return builderr::BadSize;
    const double a = Radians(c.y);
    return Polar(*this, {c.x * std::cos(a), c.x * std::sin(a), c.z}, owner, place, point);
}

std::unique_ptr<CPoint3DParamCylindr> CPoint3DParamCylindr::Read(const ParamRecord& record,
                                                                 std::string_view prefix)
{
    auto param = std::make_unique<CPoint3DParamCylindr>();
    return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;
}

unsigned CPoint3DParamSpheric::Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                                        MbCartPoint3D& point) const
{
    const MbCartPoint3D& c = GetPoint();
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
        return builderr::NotFinite;
    if (c.x < 0.0)
        return builderr::BadSize;
    const double a = Radians(c.y), b = Radians(c.z);
    return Polar(*this,
                 {c.x * std::cos(b) * std::cos(a), c.x * std::cos(b) * std::sin(a),
                  c.x * std::sin(b)},
                 owner, place, point);
}

std::unique_ptr<CPoint3DParamSpheric> CPoint3DParamSpheric::Read(const ParamRecord& record,
                                                                 std::string_view prefix)
{
    auto param = std::make_unique<CPoint3DParamSpheric>();
    return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;
}

void CPoint3DParamByObjects::Write(ParamRecord& record, std::string_view prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(Key(prefix, "type"), static_cast<std::int64_t>(GetType()));
    for (std::size_t i = 0; i < refCount; ++i)
        if (m_refs[i])
            record.Set(RefKey(prefix, i), *m_refs[i]);
    record.Set(Key(prefix, "offsetType"), m_offsetType);
    record.Set(Key(prefix, "offset"), m_offsets[0]);
    record.Set(Key(prefix, "offset1"), m_offsets[1]);
    record.Set(Key(prefix, "reverse"), m_reverse);
    record.Set(Key(prefix, "solution"), m_solution);
    record.Set(Key(prefix, "paramType1"), static_cast<std::int64_t>(m_paramTypes[0]));
    record.Set(Key(prefix, "paramType2"), static_cast<std::int64_t>(m_paramTypes[1]));
    record.Set(Key(prefix, "polar"), m_polar);
}

bool CPoint3DParamByObjects::ReadFrom(const ParamRecord& record, std::string_view prefix)
{
    const auto* type = record.GetAs<std::int64_t>(Key(prefix, "type"));
    if (!type || *type != static_cast<std::int64_t>(GetType()))
        return false;
    for (std::size_t i = 0; i < refCount; ++i)
        if (const auto* ref = record.GetAs<ObjectRef>(RefKey(prefix, i)))
            m_refs[i] = *ref;
    if (const auto* offsetType = record.GetAs<std::int64_t>(Key(prefix, "offsetType")))
        m_offsetType = *offsetType;
    if (const auto* offset = record.GetAs<double>(Key(prefix, "offset")))
        m_offsets[0] = *offset;
    if (const auto* offset = record.GetAs<double>(Key(prefix, "offset1")))
        m_offsets[1] = *offset;
    if (const auto* reverse = record.GetAs<bool>(Key(prefix, "reverse")))
        m_reverse = *reverse;
    if (const auto* solution = record.GetAs<std::int64_t>(Key(prefix, "solution")))
        m_solution = *solution;
    for (std::size_t i = 0; i < 2; ++i)
        if (const auto* kind =
                record.GetAs<std::int64_t>(Key(prefix, i == 0 ? "paramType1" : "paramType2")))
            m_paramTypes[i] = *kind == 1 ? RefParamType::angle : RefParamType::length;
    if (const auto* polar = record.GetAs<bool>(Key(prefix, "polar")))
        m_polar = *polar;
    return true;
}

unsigned CPoint3DParamIntersect::Evaluate(const IfComponent* owner, const MbPlacement3D&,
                                          MbCartPoint3D& point) const
{
    if (!GetRefObject(0) || !GetRefObject(1))
        return builderr::NotDefined;
    if (!owner)
        return builderr::MissingReference;
    // The curve is whichever of the two is one.
    std::size_t curveIndex = 0;
    std::optional<OwnedCurve> curve = CurveOf(*owner, *GetRefObject(0));
    if (!curve) {
        curveIndex = 1;
        curve = CurveOf(*owner, *GetRefObject(1));
    }
    if (!curve)
        return builderr::NotSupported;
    const ObjectRef& other = *GetRefObject(1 - curveIndex);
    std::vector<MbCartPoint3D> points;
    if (const std::optional<model::datum::LocatedFace> face =
            model::datum::FaceOfRef(*owner, other)) {
        if (!curve->toOwner.IsSingle())
            return builderr::NotSupported;
        if (CurveFaceCrossings(*curve->curve, face->Solid(), *face->face, points) != rt_Success)
            return builderr::KernelFailure;
    } else if (const std::optional<MbPlacement3D> plane = model::datum::PlaneOfRef(*owner, other)) {
        points = PlaneCrossings(*curve, *plane);
    } else {
        return builderr::NotSupported;
    }
    if (points.empty())
        return builderr::NoIntersection;
    if (GetSolution() < 0 || static_cast<std::size_t>(GetSolution()) >= points.size())
        return builderr::NoSuchSolution;
    point = points[static_cast<std::size_t>(GetSolution())];
    return builderr::None;
}

unsigned CPoint3DParamCurve::Evaluate(const IfComponent* owner, const MbPlacement3D&,
                                      MbCartPoint3D& point) const
{
    if (!GetRefObject(0))
        return builderr::NotDefined;
    const std::optional<OwnedCurve> curve = owner ? CurveOf(*owner, *GetRefObject(0)) : std::nullopt;
    if (!curve)
        return builderr::MissingReference;
    double from = GetReverse() ? curve->curve->GetTMax() : curve->curve->GetTMin();
    if (GetRefObject(1)) {
        const std::optional<MbCartPoint3D> base = model::datum::PointOf(*owner, *GetRefObject(1));
        if (!base)
            return builderr::MissingReference;
        if (!curve->toOwner.IsSingle())
            return builderr::NotSupported;
        from = model::datum::NearestParam(*curve->curve, *base);
    }
    return PointAlong(*this, *curve, from, point);
}

unsigned CPoint3DParamBetweenPoints::Evaluate(const IfComponent* owner, const MbPlacement3D&,
                                              MbCartPoint3D& point) const
{
    if (!GetRefObject(0) || !GetRefObject(1))
        return builderr::NotDefined;
    const std::optional<MbCartPoint3D> first =
        owner ? model::datum::PointOf(*owner, *GetRefObject(0)) : std::nullopt;
    const std::optional<MbCartPoint3D> second =
        owner ? model::datum::PointOf(*owner, *GetRefObject(1)) : std::nullopt;
    if (!first || !second)
        return builderr::MissingReference;
    if (GetRefObject(2)) {
        const std::optional<OwnedCurve> curve = CurveOf(*owner, *GetRefObject(2));
        if (!curve)
            return builderr::MissingReference;
        if (!curve->toOwner.IsSingle())
            return builderr::NotSupported;
        return PointAlong(*this, *curve, model::datum::NearestParam(*curve->curve, *first), point);
    }
    if (first->DistanceToPoint(*second) <= Math::metricRegion)
        return builderr::Coincident;
    const OwnedCurve segment{SPtr<const MbCurve3D>(new MbLineSegment3D(*first, *second)), {}};
    return PointAlong(*this, segment, GetReverse() ? segment.curve->GetTMax()
                                                   : segment.curve->GetTMin(),
                      point);
}

unsigned CPoint3DParamSurface::Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                                        MbCartPoint3D& point) const
{
    if (!GetRefObject(0))
        return builderr::NotDefined;
    const std::optional<model::datum::LocatedFace> face =
        owner ? model::datum::FaceOfRef(*owner, *GetRefObject(0)) : std::nullopt;
    if (!face)
        return builderr::MissingReference;
    switch (GetOffsetType()) {
    case 0: {
        if (!std::isfinite(GetOffset(0)) || !std::isfinite(GetOffset(1)))
            return builderr::NotFinite;
        bool onFace = false;
        if (FacePointAt(face->Solid(), *face->face, GetOffset(0), GetOffset(1), point, onFace) !=
            rt_Success)
            return builderr::KernelFailure;
        return onFace ? builderr::None : builderr::NoIntersection;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
        if (!std::isfinite(GetOffset(0)) || !std::isfinite(GetOffset(1)))
            return builderr::NotFinite;
        std::vector<MbCartPoint3D> points;
        if (const unsigned error = SurfaceCrossings(*this, *owner, *face, place, points))
            return error;
        if (GetSolution() < 0 || static_cast<std::size_t>(GetSolution()) >= points.size())
            return builderr::NoSuchSolution;
        point = points[static_cast<std::size_t>(GetSolution())];
        return builderr::None;
    }
    default:
        return builderr::NotSupported;
    }
}

namespace {

// The face of the point's reference 0: builderr::None, NotDefined or MissingReference.
unsigned FaceOfParam(const CPoint3DParamSurface& param, const IfComponent& owner,
                     std::optional<model::datum::LocatedFace>& face)
{
    if (!param.GetRefObject(0))
        return builderr::NotDefined;
    face = model::datum::FaceOfRef(owner, *param.GetRefObject(0));
    return face ? builderr::None : builderr::MissingReference;
}

} // namespace

unsigned FindRefObjects(CPoint3DParamSurface& param, const IfComponent& owner)
{
    std::optional<model::datum::LocatedFace> face;
    if (const unsigned code = FaceOfParam(param, owner, face))
        return code;
    MbCartPoint3D middle, foot;
    MbVector3D normal;
    bool onFace = false;
    if (FacePointAt(face->Solid(), *face->face, 50.0, 50.0, middle, onFace) != rt_Success ||
        FaceNormalAt(face->Solid(), *face->face, middle, foot, normal) != rt_Success)
        return builderr::KernelFailure;
    if (!onFace)
        return builderr::NoIntersection;
    middle.Transform(face->located.toOwner);
    normal.Transform(face->located.toOwner);
    normal.Normalize();
    struct Candidate
    {
        ObjectRef ref;
        MbPlacement3D plane;
        double along = 0.0; // how far its normal runs along the face's
    };
    std::vector<Candidate> planes;
    for (unsigned number = 0; number < 3; ++number) {
        const auto* named = QueryInterface<IfRefObject>(owner.GetDefaultObject(number));
        if (!named)
            continue;
        const ObjectRef ref{named->GetId(), named->GetObjType(), {}};
        if (const std::optional<MbPlacement3D> plane = model::datum::PlaneOfRef(owner, ref))
            planes.push_back({ref, *plane, std::abs(plane->GetAxisZ().Dot(normal))});
    }
    if (planes.size() < 2)
        return builderr::MissingReference;
    std::stable_sort(planes.begin(), planes.end(),
                     [](const Candidate& a, const Candidate& b) { return a.along < b.along; });
    for (std::size_t i = 0; i < 2; ++i) {
        const MbPlacement3D& plane = planes[i].plane;
        param.SetRefObject(i + 1, planes[i].ref);
        param.SetParamType(i + 1, CPoint3DParamSurface::RefParamType::length);
        param.SetOffset((middle - plane.GetOrigin()).Dot(plane.GetAxisZ()), i);
    }
    param.SetSolution(0);
    return builderr::None;
}

std::size_t NextEntObjectInd(const CPoint3DParamSurface& param)
{
    if (!param.GetRefObject(0))
        return 0;
    const std::int64_t type = param.GetOffsetType();
    if (type == 1)
        return !param.GetRefObject(1) ? 1 : !param.GetRefObject(2) ? 2 : 0;
    return type >= 2 && type <= 4 && !param.GetRefObject(3) ? 3 : 0;
}

unsigned CountSolutions(const CPoint3DParamSurface& param, const IfComponent& owner,
                        const MbPlacement3D& place, std::size_t& count)
{
    count = 0;
    std::optional<model::datum::LocatedFace> face;
    if (const unsigned code = FaceOfParam(param, owner, face))
        return code;
    if (param.GetOffsetType() == 0) {
        count = 1;
        return builderr::None;
    }
    std::vector<MbCartPoint3D> points;
    if (const unsigned code = SurfaceCrossings(param, owner, *face, place, points))
        return code;
    count = points.size();
    return builderr::None;
}

unsigned SetOffsetByPoint(CPoint3DParamSurface& param, const IfComponent& owner,
                          const MbPlacement3D& place, const MbCartPoint3D& point)
{
    if (!param.GetRefObject(0))
        return builderr::NotDefined;
    const std::optional<model::datum::LocatedFace> face =
        model::datum::FaceOfRef(owner, *param.GetRefObject(0));
    if (!face)
        return builderr::MissingReference;
    CPoint3DParamSurface placed = param;
    constexpr double degrees = 180.0 / std::numbers::pi;
    switch (param.GetOffsetType()) {
    case 0: {
        double u = 0.0, v = 0.0;
        const MbResultType found = FacePercentsAt(face->Solid(), *face->face, point, u, v);
        if (found != rt_Success)
            return found == rt_Empty ? builderr::NoIntersection : builderr::FromKernel(found);
        placed.SetOffset(u, 0);
        placed.SetOffset(v, 1);
        break;
    }
    case 1: {
        if (!param.GetRefObject(1) || !param.GetRefObject(2))
            return builderr::NotDefined;
        const std::optional<MbPlacement3D> planes[2] = {
            model::datum::PlaneOfRef(owner, *param.GetRefObject(1)),
            model::datum::PlaneOfRef(owner, *param.GetRefObject(2))};
        if (!planes[0] || !planes[1])
            return builderr::NotPlanar;
        MbCartPoint3D hinge;
        MbVector3D along;
        const bool meet = model::datum::PlanesMeet(*planes[0], *planes[1], hinge, along);
        for (std::size_t i = 0; i < 2; ++i) {
            const MbVector3D n = planes[i]->GetAxisZ();
            if (param.GetParamType(i + 1) == CPoint3DParamSurface::RefParamType::length) {
                placed.SetOffset((point - planes[i]->GetOrigin()).Dot(n), i);
                continue;
            }
            if (!meet)
                return builderr::NoIntersection;
            // The turn about the hinge that brings the plane through the point.
            const MbVector3D w = point - hinge, b = along.Cross(n);
            placed.SetOffset(std::atan(-n.Dot(w) / b.Dot(w)) * degrees, i);
        }
        break;
    }
    default: {
        MbPlacement3D frame;
        if (const unsigned code = CoordinateFrame(param, owner, place, frame))
            return code;
        const MbVector3D d = point - frame.GetOrigin();
        const double x = d.Dot(frame.GetAxisX()), y = d.Dot(frame.GetAxisY()),
                     z = d.Dot(frame.GetAxisZ());
        const double a = std::atan2(y, x) * degrees;
        if (param.GetOffsetType() == 2 && !param.IsPolar())
            placed.SetOffset(x, 0), placed.SetOffset(y, 1);
        else if (param.GetOffsetType() == 2)
            placed.SetOffset(std::hypot(x, y), 0), placed.SetOffset(a, 1);
        else if (param.GetOffsetType() == 3)
            placed.SetOffset(a, 0), placed.SetOffset(z, 1);
        else if (param.GetOffsetType() == 4)
            placed.SetOffset(a, 0), placed.SetOffset(std::atan2(z, std::hypot(x, y)) * degrees, 1);
        else
            return builderr::NotSupported;
        break;
    }
    }
    // The solution whose crossing is the point.
    if (param.GetOffsetType() != 0) {
        std::vector<MbCartPoint3D> crossings;
        if (const unsigned code = SurfaceCrossings(placed, owner, *face, place, crossings))
            return code;
        std::size_t best = 0;
        for (std::size_t i = 1; i < crossings.size(); ++i)
            if (crossings[i].DistanceToPoint(point) < crossings[best].DistanceToPoint(point))
                best = i;
        placed.SetSolution(static_cast<std::int64_t>(best));
    }
    param = placed;
    return builderr::None;
}

unsigned CPoint3DParamProjection::Evaluate(const IfComponent* owner, const MbPlacement3D&,
                                           MbCartPoint3D& point) const
{
    if (!GetRefObject(0) || !GetRefObject(1))
        return builderr::NotDefined;
    const std::optional<MbCartPoint3D> from =
        owner ? model::datum::PointOf(*owner, *GetRefObject(0)) : std::nullopt;
    if (!from)
        return builderr::MissingReference;
    const ObjectRef& onto = *GetRefObject(1);
    if (model::datum::FaceOfRef(*owner, onto)) {
        MbVector3D normal;
        return model::datum::NormalOnFace(*owner, onto, *from, point, normal);
    }
    if (const std::optional<MbPlacement3D> plane = model::datum::PlaneOfRef(*owner, onto)) {
        const MbVector3D& n = plane->GetAxisZ();
        point = *from - n * ((*from - plane->GetOrigin()).Dot(n));
        return builderr::None;
    }
    if (const std::optional<OwnedCurve> curve = CurveOf(*owner, onto)) {
        if (!curve->toOwner.IsSingle())
            return builderr::NotSupported;
        point = curve->At(model::datum::NearestParam(*curve->curve, *from));
        return builderr::None;
    }
    return builderr::MissingReference;
}
