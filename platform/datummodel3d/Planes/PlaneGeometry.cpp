#include "datummodel3d/Planes/PlaneGeometry.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfComponent.h"

#include <cmath>
#include <vector>

namespace model::datum {

namespace {

constexpr double parallelEps = 1e-10; // |n1 x n2| below this: parallel

struct Inputs
{
    const IfRefConstructivePlane& param;
    const IfComponent& owner;

    unsigned Plane(std::size_t index, MbPlacement3D& plane) const
    {
        const ObjectRef* ref = param.GetRef(index);
        if (!ref)
            return builderr::NotDefined;
        const std::optional<MbPlacement3D> found = PlaneOfRef(owner, *ref);
        if (!found)
            return builderr::MissingReference;
        plane = *found;
        return builderr::None;
    }
    unsigned Point(std::size_t index, MbCartPoint3D& point) const
    {
        const ObjectRef* ref = param.GetRef(index);
        if (!ref)
            return builderr::NotDefined;
        const std::optional<MbCartPoint3D> found = PointOf(owner, *ref);
        if (!found)
            return builderr::MissingReference;
        point = *found;
        return builderr::None;
    }
    unsigned Line(std::size_t index, MbAxis3D& line) const
    {
        const ObjectRef* ref = param.GetRef(index);
        if (!ref)
            return builderr::NotDefined;
        const std::optional<MbAxis3D> found = LineOfRef(owner, *ref);
        if (!found)
            return builderr::MissingReference;
        line = *found;
        return builderr::None;
    }
    unsigned Curve(std::size_t index, SPtr<const MbCurve3D>& curve, MbMatrix3D& motion) const
    {
        const ObjectRef* ref = param.GetRef(index);
        if (!ref)
            return builderr::NotDefined;
        const std::optional<Located> found = Locate(owner, *ref);
        const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
        curve = object ? object->GetCurve() : nullptr;
        if (!curve)
            return builderr::MissingReference;
        motion = found->toOwner;
        return builderr::None;
    }
    // The axis and radius of a cylindrical face.
    unsigned Cylinder(std::size_t index, MbPlacement3D& axis, double& radius) const
    {
        const ObjectRef* ref = param.GetRef(index);
        if (!ref)
            return builderr::NotDefined;
        Located found;
        const MbSurface* surface = SurfaceOfRef(owner, *ref, found);
        if (!surface)
            return builderr::MissingReference;
        const auto* cylinder = dynamic_cast<const MbCylinderSurface*>(surface);
        if (!cylinder)
            return builderr::NotSupported;
        axis = cylinder->GetPlacement();
        axis.Transform(found.toOwner);
        radius = cylinder->GetRadius();
        return builderr::None;
    }
};

bool Finite(double value)
{
    return std::isfinite(value);
}

// The direction across the axis from which a plane at an angle about the axis is measured: the
// base plane's normal made square to the axis, or the axis's own X.
MbVector3D StartDirection(const Inputs& in, const MbPlacement3D& axis, unsigned& code)
{
    MbPlacement3D base;
    code = in.Plane(1, base);
    MbVector3D start = axis.GetAxisX();
    if (code == builderr::NotDefined) {
        code = builderr::None;
        return start;
    }
    if (code != builderr::None)
        return start;
    const MbVector3D z = axis.GetAxisZ();
    MbVector3D n = base.GetAxisZ() - z * base.GetAxisZ().Dot(z);
    if (n.Length() <= parallelEps) // the base plane lies across the axis
        return start;
    n.Normalize();
    return n;
}

unsigned Offset(const Inputs& in, MbPlacement3D& plane)
{
    const auto& param = static_cast<const IOffsetCPlane&>(in.param);
    if (!Finite(param.GetOffset()))
        return builderr::NotFinite;
    if (const unsigned code = in.Plane(0, plane))
        return code;
    plane.Move(plane.GetAxisZ() * param.GetOffset());
    return builderr::None;
}

unsigned ThreePoints(const Inputs& in, MbPlacement3D& plane)
{
    MbCartPoint3D p[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (const unsigned code = in.Point(i, p[i]))
            return code;
    for (std::size_t i = 0; i < 3; ++i)
        if (p[i].DistanceToPoint(p[(i + 1) % 3]) <= Math::metricRegion)
            return builderr::Coincident;
    const MbVector3D a = p[1] - p[0], b = p[2] - p[0];
    if (a.Cross(b).Length() <= Math::metricRegion * std::max(a.Length(), b.Length()))
        return builderr::Collinear;
    plane.Init(p[0], p[1], p[2], false);
    return builderr::None;
}

unsigned Angle(const Inputs& in, MbPlacement3D& plane)
{
    const auto& param = static_cast<const ICPlaneAngle&>(in.param);
    if (!Finite(param.GetAngle()))
        return builderr::NotFinite;
    MbPlacement3D base;
    MbAxis3D line;
    if (const unsigned code = in.Plane(0, base))
        return code;
    if (const unsigned code = in.Line(1, line))
        return code;
    if (std::abs(line.GetAxisZ().Dot(base.GetAxisZ())) > parallelEps)
        return builderr::NoIntersection; // the line leaves the plane: no plane through it
    plane.InitXZ(line.GetOrigin(), base.GetAxisZ(), line.GetAxisZ());
    plane.Rotate(line, param.GetAngle() * Math::DEGRAD);
    return builderr::None;
}

unsigned WithSurface(const Inputs& in, MbPlacement3D& plane, bool tangent)
{
    const auto& param = static_cast<const ICPlaneWithSurface&>(in.param);
    if (!Finite(param.GetAngle()))
        return builderr::NotFinite;
    MbPlacement3D axis;
    double radius = 0.0;
    if (const unsigned code = in.Cylinder(0, axis, radius))
        return code;
    unsigned code = builderr::None;
    MbVector3D n = StartDirection(in, axis, code);
    if (code != builderr::None)
        return code;
    const MbAxis3D line(axis.GetOrigin(), axis.GetAxisZ());
    MbMatrix3D turn;
    turn.Rotate(MbAxis3D(MbCartPoint3D(), axis.GetAxisZ()), param.GetAngle() * Math::DEGRAD);
    n.Transform(turn);
    if (!tangent) { // through the axis, its normal n
        plane.InitXZ(axis.GetOrigin(), n, axis.GetAxisZ());
        return builderr::None;
    }
    const std::int64_t solution = param.GetSolution();
    if (solution < 0 || solution > 1)
        return builderr::NoSuchSolution;
    if (solution == 1)
        n.Invert();
    plane.InitXZ(axis.GetOrigin() + n * radius, n, axis.GetAxisZ());
    return builderr::None;
}

unsigned EdgePoint(const Inputs& in, MbPlacement3D& plane)
{
    MbAxis3D line;
    MbCartPoint3D point;
    if (const unsigned code = in.Line(0, line))
        return code;
    if (const unsigned code = in.Point(1, point))
        return code;
    if (line.DistanceToPoint(point) <= Math::metricRegion)
        return builderr::Collinear;
    plane.Init(line.GetOrigin(), line.GetOrigin() + line.GetAxisZ(), point, false);
    return builderr::None;
}

unsigned Parallel(const Inputs& in, MbPlacement3D& plane)
{
    MbCartPoint3D point;
    if (const unsigned code = in.Plane(0, plane))
        return code;
    if (const unsigned code = in.Point(1, point))
        return code;
    plane.SetOrigin(point);
    return builderr::None;
}

// The parameter of the curve's point nearest to p: the best of a dense sampling, refined by
// Newton steps on (C(t) - p) . C'(t) = 0 with numeric second derivatives.
double NearestParam(const MbCurve3D& curve, const MbCartPoint3D& p)
{
    const double t0 = curve.GetTMin(), t1 = curve.GetTMax();
    constexpr int samples = 256;
    double best = t0, bestDistance = HUGE_VAL;
    for (int i = 0; i <= samples; ++i) {
        const double t = t0 + (t1 - t0) * i / samples;
        MbCartPoint3D at;
        curve.PointOn(t, at);
        if (const double d = at.DistanceToPoint(p); d < bestDistance)
            bestDistance = d, best = t;
    }
    const double h = (t1 - t0) * 1e-7;
    for (int step = 0; step < 20; ++step) {
        auto f = [&](double t) {
            MbCartPoint3D at;
            MbVector3D der;
            curve.PointOn(t, at);
            curve.FirstDer(t, der);
            return (at - p).Dot(der);
        };
        const double value = f(best);
        const double slope = (f(best + h) - f(best - h)) / (2.0 * h);
        if (slope == 0.0 || !std::isfinite(slope))
            break;
        const double next = std::clamp(best - value / slope, t0, t1);
        if (std::abs(next - best) <= 1e-15 * std::max(1.0, std::abs(best)))
            break;
        best = next;
    }
    return best;
}

unsigned Perpendicular(const Inputs& in, MbPlacement3D& plane)
{
    SPtr<const MbCurve3D> curve;
    MbMatrix3D motion;
    if (const unsigned code = in.Curve(0, curve, motion))
        return code;
    MbCartPoint3D point;
    const unsigned pointCode = in.Point(1, point);
    if (pointCode != builderr::None && pointCode != builderr::NotDefined)
        return pointCode;
    // The point in the curve's coordinates, to find where on the curve the plane crosses it.
    MbMatrix3D back;
    motion.Div(back);
    double t = curve->GetTMin();
    if (pointCode == builderr::None) {
        MbCartPoint3D local = point;
        t = NearestParam(*curve, local.Transform(back));
    }
    MbCartPoint3D at;
    MbVector3D tangent;
    curve->PointOn(t, at);
    curve->FirstDer(t, tangent);
    if (tangent.Length() <= Math::metricRegion)
        return builderr::NoSuchSolution; // a point of the curve without direction
    at.Transform(motion);
    tangent.Transform(motion);
    plane.Init(pointCode == builderr::None ? point : at, tangent);
    return builderr::None;
}

unsigned Middle(const Inputs& in, MbPlacement3D& plane)
{
    MbPlacement3D a, b;
    if (const unsigned code = in.Plane(0, a))
        return code;
    if (const unsigned code = in.Plane(1, b))
        return code;
    const MbVector3D n1 = a.GetAxisZ(), n2 = b.GetAxisZ();
    const MbVector3D cross = n1.Cross(n2);
    const std::int64_t solution = in.param.GetSolution();
    if (cross.Length() <= parallelEps) {
        if (solution != 0)
            return builderr::NoSuchSolution;
        plane = a;
        plane.Move(n1 * (0.5 * (b.GetOrigin() - a.GetOrigin()).Dot(n1)));
        return builderr::None;
    }
    if (solution < 0 || solution > 1)
        return builderr::NoSuchSolution;
    // A point of both planes: on the line where they cross, nearest the first's origin.
    const MbVector3D dir = cross * (1.0 / cross.Length());
    const double d1 = n1.Dot(a.GetOrigin() - MbCartPoint3D()),
                 d2 = n2.Dot(b.GetOrigin() - MbCartPoint3D());
    const double c = n1.Dot(n2);
    const double k1 = (d1 - d2 * c) / (1.0 - c * c), k2 = (d2 - d1 * c) / (1.0 - c * c);
    const MbCartPoint3D onBoth = MbCartPoint3D() + n1 * k1 + n2 * k2;
    plane.InitXZ(onBoth, solution == 0 ? n1 - n2 : n1 + n2, dir);
    return builderr::None;
}

unsigned PlaneCurve(const Inputs& in, MbPlacement3D& plane)
{
    SPtr<const MbCurve3D> curve;
    MbMatrix3D motion;
    if (const unsigned code = in.Curve(0, curve, motion))
        return code;
    if (curve->IsStraight())
        return builderr::Collinear;
    constexpr int samples = 64;
    std::vector<MbCartPoint3D> points;
    for (int i = 0; i <= samples; ++i) {
        MbCartPoint3D p;
        curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / samples, p);
        points.push_back(p.Transform(motion));
    }
    // The plane through the first point and the two that span the widest triangle with it.
    std::size_t bi = 0, bj = 0;
    double widest = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double area = (points[i] - points[0]).Cross(points[j] - points[0]).Length();
            if (area > widest)
                widest = area, bi = i, bj = j;
        }
    if (widest <= Math::metricRegion)
        return builderr::Collinear;
    plane.Init(points[0], points[bi], points[bj], false);
    for (const MbCartPoint3D& p : points)
        if (std::abs((p - plane.GetOrigin()).Dot(plane.GetAxisZ())) > Math::metricRegion * 10)
            return builderr::NotPlanar;
    return builderr::None;
}

} // namespace

unsigned ComputePlane(const IfRefConstructivePlane& param, MbPlacement3D& plane)
{
    const IfComponent* owner = param.GetOwner();
    if (!owner)
        return builderr::MissingReference;
    const Inputs in{param, *owner};
    unsigned code = builderr::NotSupported;
    switch (param.GetType()) {
    case PlaneParamType::offset:
        code = Offset(in, plane);
        break;
    case PlaneParamType::threePoints:
        code = ThreePoints(in, plane);
        break;
    case PlaneParamType::angle:
        code = Angle(in, plane);
        break;
    case PlaneParamType::normalToSurface:
        code = WithSurface(in, plane, false);
        break;
    case PlaneParamType::tangentToSurface:
        code = WithSurface(in, plane, true);
        break;
    case PlaneParamType::edgePoint:
        code = EdgePoint(in, plane);
        break;
    case PlaneParamType::planeCurve:
        code = PlaneCurve(in, plane);
        break;
    case PlaneParamType::parallel:
        code = Parallel(in, plane);
        break;
    case PlaneParamType::perpendicular:
        code = Perpendicular(in, plane);
        break;
    case PlaneParamType::middle:
        code = Middle(in, plane);
        break;
    case PlaneParamType::tangentAtPoint:
    case PlaneParamType::lineToEdge:
    case PlaneParamType::lineToFace:
        break;
    }
    if (code != builderr::None)
        return code;
    if (!Math::IsPlacement(plane))
        return builderr::BadSize;
    if (param.IsNormalReversed())
        plane.InitXY(plane.GetOrigin(), plane.GetAxisX(), -plane.GetAxisY());
    return builderr::None;
}

std::size_t CountPlaneSolutions(const IfRefConstructivePlane& param)
{
    const IfComponent* owner = param.GetOwner();
    if (!owner)
        return 0;
    const Inputs in{param, *owner};
    switch (param.GetType()) {
    case PlaneParamType::tangentToSurface: {
        MbPlacement3D axis;
        double radius = 0.0;
        return in.Cylinder(0, axis, radius) == builderr::None ? 2 : 0;
    }
    case PlaneParamType::middle: {
        MbPlacement3D a, b;
        if (in.Plane(0, a) != builderr::None || in.Plane(1, b) != builderr::None)
            return 0;
        return a.GetAxisZ().Cross(b.GetAxisZ()).Length() <= parallelEps ? 1 : 2;
    }
    default: {
        MbPlacement3D plane;
        return ComputePlane(param, plane) == builderr::None ? 1 : 0;
    }
    }
}

} // namespace model::datum
