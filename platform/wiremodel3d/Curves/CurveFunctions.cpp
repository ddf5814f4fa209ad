#include "wiremodel3d/Curves/CurveFunctions.h"

#include "datummodel3d/ModelObjects.h"
#include "geomix/Math.h"
#include "geomix/operations/CurveCrossings.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <algorithm>
#include <cmath>

namespace model::curve {

SPtr<const MbCurve3D> GetCurveFromObj(IfSomething* object)
{
    const auto* curve = object ? QueryInterface<IfAnyCurve>(object) : nullptr;
    return curve ? curve->GetCurve() : nullptr;
}

SPtr<const MbCurve3D> GetCopyMathCurve(const CompTrObject<IfSomething>& object,
                                       const VersionContainer&)
{
    return GetCurveFromObj(object.obj);
}

bool FindCurveIntersection(const MbCurve3D& curve, const CompTrObject<IfSomething>& cutter,
                           std::vector<double>& parameters, const VersionContainer&)
{
    parameters.clear();
    const IfComponent* holder = cutter.component;
    const std::optional<ObjectRef> ref = holder ? datum::RefOf(cutter, holder) : std::nullopt;
    if (!ref)
        return false;
    std::vector<MbCartPoint3D> points;
    if (const std::optional<MbCartPoint3D> at = datum::PointOf(*holder, *ref)) {
        MbCartPoint3D on;
        curve.PointOn(datum::NearestParam(curve, *at), on);
        if (on.DistanceToPoint(*at) <= Math::metricRegion)
            points.push_back(*at);
    } else if (const SPtr<const MbCurve3D> other = CurveOfRef(*holder, *ref)) {
        if (CurveCurveCrossings(curve, *other, points) != rt_Success)
            return false;
    } else if (const std::optional<datum::LocatedFace> face = datum::FaceOfRef(*holder, *ref)) {
        if (CurveFaceCrossings(curve, face->Solid(), *face->face, points) != rt_Success)
            return false;
    } else if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(*holder, *ref)) {
        if (CurvePlaneCrossings(curve, *plane, points) != rt_Success)
            return false;
    }
    for (const MbCartPoint3D& p : points)
        parameters.push_back(datum::NearestParam(curve, p));
    std::sort(parameters.begin(), parameters.end());
    return !parameters.empty();
}

double GetNearCurveParam(const MbCurve3D& curve, const MbCartPoint3D& point,
                         const MbVector3D& direction)
{
    MbVector3D along = direction;
    if (!along.Normalize())
        return datum::NearestParam(curve, point);
    // The squared distance from the ray's line, sampled, then narrowed by golden sections.
    const auto distance = [&](double t) {
        MbCartPoint3D p;
        curve.PointOn(t, p);
        const MbVector3D d = p - point;
        return d.Dot(d) - std::pow(d.Dot(along), 2);
    };
    const double t0 = curve.GetTMin(), t1 = curve.GetTMax();
    constexpr int samples = 512;
    int best = 0;
    for (int i = 1; i <= samples; ++i)
        if (distance(t0 + (t1 - t0) * i / samples) < distance(t0 + (t1 - t0) * best / samples))
            best = i;
    double lo = t0 + (t1 - t0) * std::max(best - 1, 0) / samples;
    double hi = t0 + (t1 - t0) * std::min(best + 1, samples) / samples;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int k = 0; k < 60; ++k) {
        const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
        (distance(a) < distance(b) ? hi : lo) = distance(a) < distance(b) ? b : a;
    }
    // Newton steps on the slope of the distance: the curve's step across the ray against the
    // point's offset across it.
    const auto slope = [&](double t) {
        MbCartPoint3D p;
        MbVector3D d1;
        curve.PointOn(t, p);
        curve.FirstDer(t, d1);
        const MbVector3D d = p - point;
        return (d - along * d.Dot(along)).Dot(d1 - along * d1.Dot(along));
    };
    double t = 0.5 * (lo + hi);
    const double h = (t1 - t0) * 1e-7;
    for (int step = 0; step < 20; ++step) {
        const double change = (slope(t + h) - slope(t - h)) / (2.0 * h);
        if (change == 0.0 || !std::isfinite(change))
            break;
        const double next = std::clamp(t - slope(t) / change, t0, t1);
        if (std::abs(next - t) <= 1e-15 * std::max(1.0, std::abs(t)))
            break;
        t = next;
    }
    return t;
}

} // namespace model::curve
