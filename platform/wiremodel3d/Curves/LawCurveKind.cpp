// The curve by a law (registrar key 2236, class "CurveByLaw", object type 186): three coordinates
// in the curve's own coordinate system ("placement") as laws of the parameter t, for t from "t1"
// to "t2". "systemType" names the coordinates: 0 Cartesian x, y, z (by default), 1 cylindrical
// radius, angle (degrees, from X towards Y) and z, 2 spherical radius, angle in the XY plane and
// angle up from it (degrees). Coordinate i follows the law under "law<i>.": "kind" 0 the
// constant "value", 1 a line from "start" to "end", 2 a cubic from "start" to "end" with no
// slope at either, 3 the expression "expression" of the parameter named "parameter" (t by
// default) running from "from" to "to" (t1 and t2 by default) while t runs its range; without
// "kind", the expressions "lawX", "lawY", "lawZ" of t (in the language of the part's variables:
// angles in degrees). Built as an MbNurbs3D fitted to the law within "tolerance" (0.01 by
// default; FitToFunction).
//
// Faults: a law missing (NotDefined), a law that fails anywhere on the domain (a division by
// zero, an unknown name, a value out of its domain: LawFailed), a domain, value or tolerance
// not finite (NotFinite) or an empty domain (BadSize), an unknown law kind or system
// (BadRecord), a law the fit cannot follow within the tolerance (ToleranceNotReached).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CurveLaws.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/FunctionFit.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

struct CurveLaw
{
    std::unique_ptr<Law> coords[3];
    std::int64_t system = 0;
    double t1 = 0.0, t2 = 1.0;
    MbPlacement3D place;

    // The point at t in the part's coordinates; false when the law fails there.
    bool At(double t, MbCartPoint3D& point) const
    {
        const double s = (t - t1) / (t2 - t1);
        double c[3];
        for (int i = 0; i < 3; ++i)
            if (!coords[i]->At(s, c[i]))
                return false;
        double x = c[0], y = c[1], z = c[2];
        if (system == 1) {
            const double a = c[1] * Math::DEGRAD;
            x = c[0] * std::cos(a), y = c[0] * std::sin(a), z = c[2];
        } else if (system == 2) {
            const double a = c[1] * Math::DEGRAD, b = c[2] * Math::DEGRAD;
            x = c[0] * std::cos(b) * std::cos(a), y = c[0] * std::cos(b) * std::sin(a),
            z = c[0] * std::sin(b);
        }
        point = place.PointOn(x, y, z);
        return Math::IsInExtent(point);
    }
};

rebuild::BuildOutcome BuildLaw(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const double* t1 = record.GetAs<double>("t1");
    const double* t2 = record.GetAs<double>("t2");
    const double* tol = record.GetAs<double>("tolerance");
    const double tolerance = tol ? *tol : 0.01;
    if (!t1 || !t2) {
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
    CurveLaw law;
    law.t1 = *t1, law.t2 = *t2, law.place = PlacementOf(record);
    if (const auto* system = record.GetAs<std::int64_t>("systemType"))
        law.system = *system;
    if (law.system < 0 || law.system > 2) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (const unsigned code = ReadLaw(record, i, law.coords[i])) {
            outcome.errorCode = code;
            return outcome;
        }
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
    info->interfaces = {CurveByLawRow(), datum::GeometryCurveRow(), datum::ObjectCSRow()};
    info->builder = BuildLaw;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeLawKind());

} // namespace

} // namespace model::curve
