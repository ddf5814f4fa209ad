// The curve by a law (registrar key 2236, class "CurveByLaw", object type 186): x, y and z in the
// curve's own coordinate system ("placement") as expressions of the parameter t ("lawX", "lawY",
// "lawZ", in the language of the part's variables: angles in degrees), for t from "t1" to "t2".
// Built as an MbNurbs3D fitted to the law within "tolerance" (0.01 by default; FitToFunction).
//
// Faults: a law missing (NotDefined), a law that fails anywhere on the domain (a division by
// zero, an unknown name, a value out of its domain: LawFailed), a domain or tolerance not finite
// (NotFinite) or empty (BadSize), a law the fit cannot follow within the tolerance
// (ToleranceNotReached).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/FunctionFit.h"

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
    SPtr<MbNurbs3D> curve;
    outcome.errorCode = FitToFunction(
        [&law](double t, MbCartPoint3D& point) { return law.At(t, point); }, *t1, *t2, tolerance,
        curve);
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeLawKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2236;
    info->className = "CurveByLaw";
    info->objectType = 186;
    info->baseName = L"Curve by law";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow(), datum::ObjectCSRow()};
    info->builder = BuildLaw;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeLawKind());

} // namespace

} // namespace model::curve
