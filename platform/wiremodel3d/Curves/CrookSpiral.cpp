#include "wiremodel3d/Curves/CrookSpiral.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/Math.h"
#include "wiremodel3d/Curves/FunctionFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace model::curve {

namespace {

// The crook sampled along its parameter: cumulative lengths and the rotation-minimising frame.
struct CrookTable
{
    std::vector<double> params, lengths;
    std::vector<MbVector3D> axes; // the frame's first axis at each sample

    // The crook's parameter an arc length `s` along it, and the frame's first axis there.
    double At(double s, MbVector3D& axis) const
    {
        const auto it = std::upper_bound(lengths.begin(), lengths.end(), s);
        const std::size_t k =
            std::min<std::size_t>(std::max<std::ptrdiff_t>(it - lengths.begin(), 1) - 1,
                                  lengths.size() - 2);
        const double span = lengths[k + 1] - lengths[k];
        const double w = span > 0.0 ? std::clamp((s - lengths[k]) / span, 0.0, 1.0) : 0.0;
        axis = axes[k] * (1.0 - w) + axes[k + 1] * w;
        return params[k] + (params[k + 1] - params[k]) * w;
    }
};

bool UnitTangent(const MbCurve3D& curve, double t, MbVector3D& tangent)
{
    curve.FirstDer(t, tangent);
    return tangent.Normalize();
}

bool MakeTable(const MbCurve3D& crook, const MbVector3D& startAxis, CrookTable& table)
{
    constexpr int stretches = 4096;
    const double t0 = crook.GetTMin(), t1 = crook.GetTMax();
    MbVector3D tangent;
    if (!UnitTangent(crook, t0, tangent))
        return false;
    MbVector3D axis = startAxis - tangent * startAxis.Dot(tangent);
    if (!axis.Normalize())
        return false;
    MbCartPoint3D at;
    crook.PointOn(t0, at);
    table.params = {t0};
    table.lengths = {0.0};
    table.axes = {axis};
    for (int i = 1; i <= stretches; ++i) {
        const double t = t0 + (t1 - t0) * i / stretches;
        MbCartPoint3D next;
        MbVector3D nextTangent;
        crook.PointOn(t, next);
        if (!UnitTangent(crook, t, nextTangent))
            return false;
        // Double reflection: across the chord, then across the tangents' bisector.
        const MbVector3D chord = next - at;
        const double c1 = chord.Dot(chord);
        MbVector3D reflected = axis, reflectedTangent = tangent;
        if (c1 > 0.0) {
            reflected = axis - chord * (2.0 / c1 * chord.Dot(axis));
            reflectedTangent = tangent - chord * (2.0 / c1 * chord.Dot(tangent));
        }
        const MbVector3D bisector = nextTangent - reflectedTangent;
        const double c2 = bisector.Dot(bisector);
        axis = c2 > 0.0 ? reflected - bisector * (2.0 / c2 * bisector.Dot(reflected)) : reflected;
        table.params.push_back(t);
        table.lengths.push_back(table.lengths.back() + std::sqrt(c1));
        table.axes.push_back(axis);
        at = next;
        tangent = nextTangent;
    }
    // The chords fall short of the arc by their sag: spread the crook's own length over them.
    const double exact = crook.GetLength();
    if (std::isfinite(exact) && table.lengths.back() > 0.0) {
        const double scale = exact / table.lengths.back();
        for (double& length : table.lengths)
            length *= scale;
    }
    return true;
}

} // namespace

unsigned CrookSpiral(const MbCurve3D& crook, const CrookSpiralParams& params, double tolerance,
                     SPtr<MbNurbs3D>& result)
{
    CrookTable table;
    if (!MakeTable(crook, params.startAxis, table))
        return builderr::BadSize;
    const double end = Math::PI2 * params.turns;
    const double length = params.step * params.turns;
    if (!(end > 0.0) || length > table.lengths.back() * (1.0 + 1e-9))
        return builderr::BadSize;
    return FitToFunction(
        [&](double t, MbCartPoint3D& point) {
            MbVector3D first, tangent;
            const double u = table.At(std::min(params.step * t / Math::PI2, length), first);
            if (!UnitTangent(crook, u, tangent))
                return false;
            first = first - tangent * first.Dot(tangent);
            if (!first.Normalize())
                return false;
            const MbVector3D second = tangent.Cross(first);
            const double angle = params.startAngle + (params.left ? -t : t);
            const double radius = params.radius1 + (params.radius2 - params.radius1) * t / end;
            crook.PointOn(u, point);
            point = point + (first * std::cos(angle) + second * std::sin(angle)) * radius;
            return true;
        },
        0.0, end, tolerance, result);
}

} // namespace model::curve
