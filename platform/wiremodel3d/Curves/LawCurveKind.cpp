// The curve by a law (registrar key 2236, class "CurveByLaw", object type 186): x, y and z in the
// curve's own coordinate system ("placement") as expressions of the parameter t ("lawX", "lawY",
// "lawZ", in the language of the part's variables: angles in degrees), for t from "t1" to "t2".
// Built as an MbNurbs3D fitted to the law (at the law's own parameters) within "tolerance"
// (0.01 by default): the samples are doubled, from 64 up to 8,192, until the curve keeps within
// the tolerance of the law midway between them.
//
// Faults: a law missing (NotDefined), a law that fails anywhere on the domain (a division by
// zero, an unknown name, a value out of its domain: LawFailed), a domain or tolerance not finite
// (NotFinite) or empty (BadSize), a law the fit cannot follow within the tolerance
// (ToleranceNotReached).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CurvePoints.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

struct Law
{
    std::wstring x, y, z;
    MbPlacement3D place;

    // The point at t in the part's coordinates; false when the law fails there.
    bool At(double t, MbCartPoint3D& point) const
    {
        const expr::Lookup lookup = [t](std::wstring_view name) -> std::optional<double> {
            return name == L"t" ? std::optional<double>(t) : std::nullopt;
        };
        const expr::Result rx = expr::Evaluate(x, lookup), ry = expr::Evaluate(y, lookup),
                           rz = expr::Evaluate(z, lookup);
        if (!rx.ok() || !ry.ok() || !rz.ok())
            return false;
        point = place.PointOn(rx.value, ry.value, rz.value);
        return Math::IsInExtent(point);
    }
};

rebuild::BuildOutcome BuildLaw(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* x = record.GetAs<std::wstring>("lawX");
    const auto* y = record.GetAs<std::wstring>("lawY");
    const auto* z = record.GetAs<std::wstring>("lawZ");
    const double* t1 = record.GetAs<double>("t1");
    const double* t2 = record.GetAs<double>("t2");
    const double* tol = record.GetAs<double>("tolerance");
    const double tolerance = tol ? *tol : 0.01;
    if (!x || !y || !z || !t1 || !t2) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (!std::isfinite(*t1) || !std::isfinite(*t2) || !std::isfinite(tolerance)) {
        outcome.errorCode = builderr::NotFinite;
        return outcome;
    }
    if (!(*t2 > *t1) || !(tolerance > 0.0)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    const Law law{*x, *y, *z, PlacementOf(record)};
    for (std::size_t samples = 64; samples <= 8192; samples *= 2) {
        std::vector<MbCartPoint3D> points(samples + 1);
        std::vector<double> parameters(samples + 1);
        for (std::size_t i = 0; i <= samples; ++i) {
            parameters[i] = *t1 + (*t2 - *t1) * static_cast<double>(i) / samples;
            if (!law.At(parameters[i], points[i])) {
                outcome.errorCode = builderr::LawFailed;
                return outcome;
            }
        }
        SPtr<MbNurbs3D> curve;
        if (MbNurbs3D::CreateFitted(points, parameters, tolerance, curve) != rt_Success)
            continue;
        // The fit keeps to the law between its samples too.
        bool within = true;
        for (std::size_t i = 0; i < samples && within; ++i) {
            const double t = 0.5 * (parameters[i] + parameters[i + 1]);
            MbCartPoint3D expected, actual;
            if (!law.At(t, expected)) {
                outcome.errorCode = builderr::LawFailed;
                return outcome;
            }
            curve->PointOn(t, actual);
            within = actual.DistanceToPoint(expected) <= tolerance;
        }
        if (within) {
            outcome.result.geometry = curve;
            return outcome;
        }
    }
    outcome.errorCode = builderr::ToleranceNotReached;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeLawKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2236;
    info->className = "CurveByLaw";
    info->objectType = 186;
    info->baseName = L"Curve by law";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildLaw;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeLawKind());

} // namespace

} // namespace model::curve
