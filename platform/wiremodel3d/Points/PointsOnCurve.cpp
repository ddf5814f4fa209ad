#include "wiremodel3d/Points/PointsOnCurve.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/Math.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace model::points {

namespace {

// The parameter an arc length `s` from `from` (towards `to`), by Newton steps on the length.
double ParamAtLength(const MbCurve3D& curve, double from, double to, double s)
{
    const double total = datum::ArcLength(curve, from, to);
    double t = from + (to - from) * (total > 0.0 ? s / total : 0.0);
    const double sense = to >= from ? 1.0 : -1.0;
    for (int step = 0; step < 30; ++step) {
        MbVector3D d;
        curve.FirstDer(t, d);
        const double speed = d.Length();
        if (!(speed > 0.0))
            break;
        const double error = datum::ArcLength(curve, from, t) - s;
        const double next = std::clamp(t - sense * error / speed, std::min(from, to),
                                       std::max(from, to));
        if (std::abs(next - t) <= 1e-14 * std::max(1.0, std::abs(t)))
            break;
        t = next;
    }
    return t;
}

// The parameter of limit i: its point object's or its definition's point, nearest on the
// curve.
unsigned LimitParam(const ParamRecord& record, std::size_t i, const MbCurve3D& curve,
                    const IfComponent& owner, double& t)
{
    if (const auto* ref = record.GetAs<ObjectRef>("limitRef" + std::to_string(i))) {
        const std::optional<MbCartPoint3D> at = datum::PointOf(owner, *ref);
        if (!at)
            return builderr::MissingReference;
        t = datum::NearestParam(curve, *at);
        return builderr::None;
    }
    const std::unique_ptr<CPoint3DParamBase> limit =
        ReadPoint3DParam(record, "limit" + std::to_string(i) + ".");
    if (!limit)
        return builderr::NotDefined;
    MbCartPoint3D at;
    if (const unsigned code = limit->Evaluate(&owner, model::curve::PlacementOf(record), at))
        return code;
    t = datum::NearestParam(curve, at);
    return builderr::None;
}

} // namespace

unsigned StretchOnCurve(const ParamRecord& record, const MbCurve3D& curve,
                        const IfComponent& owner, double& from, double& to)
{
    from = curve.GetTMin(), to = curve.GetTMax();
    const bool* limited = record.GetAs<bool>("existLimits");
    if (limited && *limited) {
        if (const unsigned code = LimitParam(record, 0, curve, owner, from))
            return code;
        if (const unsigned code = LimitParam(record, 1, curve, owner, to))
            return code;
        if (from > to)
            std::swap(from, to);
    }
    const bool* reverse = record.GetAs<bool>("reverse");
    if (reverse && *reverse)
        std::swap(from, to);
    return builderr::None;
}

unsigned SpreadOnCurve(const ParamRecord& record, const MbCurve3D& curve,
                       const IfComponent& owner, std::vector<MbCartPoint3D>& points)
{
    points.clear();
    const auto* method = record.GetAs<std::int64_t>("method");
    if (!method || *method < 0 || *method > 2)
        return builderr::BadRecord;
    double from = 0.0, to = 0.0;
    if (const unsigned code = StretchOnCurve(record, curve, owner, from, to))
        return code;
    const bool* limited = record.GetAs<bool>("existLimits");
    const bool whole = !(limited && *limited);
    const double length = datum::ArcLength(curve, std::min(from, to), std::max(from, to));
    if (!(length > Math::metricRegion))
        return builderr::Coincident;
    const bool loop = whole && curve.IsClosed();
    const auto* count = record.GetAs<std::int64_t>("count");
    std::int64_t n = count ? *count : 0;
    double step = 0.0;
    if (*method == 1) {
        const double* kept = record.GetAs<double>("step");
        if (!kept)
            return builderr::NotDefined;
        if (!std::isfinite(*kept))
            return builderr::NotFinite;
        if (!(*kept > Math::metricRegion))
            return builderr::BadSize;
        step = *kept;
        const bool* wholeLength = record.GetAs<bool>("wholeLength");
        if (wholeLength && *wholeLength)
            n = static_cast<std::int64_t>(std::floor(length / step * (1.0 + 1e-12))) + (loop ? 0 : 1);
    }
    if (n < 1)
        return builderr::NotDefined;
    if (static_cast<std::uint64_t>(n) > maxPoints)
        return builderr::BadSize;
    if (*method == 1 && step * double(loop ? n : n - 1) > length * (1.0 + 1e-12))
        return builderr::BadSize; // the steps run past the stretch
    const double spans = loop ? double(n) : double(std::max<std::int64_t>(n - 1, 1));
    points.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        double t = from;
        if (*method == 2)
            t = from + (to - from) * double(i) / spans;
        else
            t = ParamAtLength(curve, from, to,
                              *method == 1 ? step * double(i) : length * double(i) / spans);
        MbCartPoint3D at;
        curve.PointOn(t, at);
        points.push_back(at);
    }
    return builderr::None;
}

} // namespace model::points
