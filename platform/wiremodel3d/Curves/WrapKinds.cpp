#include "wiremodel3d/Curves/WrapKinds.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/SurfaceAxis.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"
#include "wiremodel3d/Curves/FunctionFit.h"

#include <cmath>

namespace model::curve {

unsigned wrap_curve(const MbCurve3D& flat, const MbPlacement3D& plane,
                    const MbPlacement3D& cylinder, double radius, double tolerance,
                    SPtr<MbNurbs3D>& result, double semiAngle)
{
    if (!Math::IsRadius(radius) || !std::isfinite(semiAngle) ||
        !(std::abs(semiAngle) < 0.25 * Math::PI2 - Math::angleRegion))
        return builderr::BadSize;
    const MbMatrix3D into = plane.GetMatrixInto();
    const double sine = std::sin(semiAngle);
    return FitToFunction(
        [&](double t, MbCartPoint3D& point) {
            MbCartPoint3D p;
            flat.PointOn(t, p);
            p.Transform(into);
            double angle = p.x / radius, v = p.y;
            if (sine != 0.0) { // polar about the developed apex, signed as the apex lies
                const double l0 = radius / sine, s = l0 > 0.0 ? 1.0 : -1.0;
                const double d = s * std::hypot(p.x, p.y + l0);
                angle = std::atan2(s * p.x, s * (p.y + l0)) / sine;
                v = d - l0;
            }
            const double r = radius + v * sine;
            point = cylinder.PointOn(r * std::cos(angle), r * std::sin(angle),
                                     v * std::cos(semiAngle));
            return true;
        },
        flat.GetTMin(), flat.GetTMax(), tolerance, result);
}

unsigned unwrap_curve(const MbCurve3D& wrapped, const MbPlacement3D& plane,
                      const MbPlacement3D& cylinder, double radius, double tolerance,
                      SPtr<MbNurbs3D>& result, double semiAngle)
{
    if (!Math::IsRadius(radius) || !std::isfinite(semiAngle) ||
        !(std::abs(semiAngle) < 0.25 * Math::PI2 - Math::angleRegion))
        return builderr::BadSize;
    const double sine = std::sin(semiAngle);
    const MbMatrix3D into = cylinder.GetMatrixInto();
    // The angle at the start; from there each angle is taken nearest the one before.
    MbCartPoint3D start;
    wrapped.PointOn(wrapped.GetTMin(), start);
    start.Transform(into);
    const double startAngle = std::atan2(start.y, start.x);
    const auto angleAt = [&](double t, MbCartPoint3D& local) {
        wrapped.PointOn(t, local);
        local.Transform(into);
        // Follow the angle along the curve from its start, a step small enough to stay on it.
        double angle = startAngle;
        const int steps = 256;
        for (int i = 1; i <= steps; ++i) {
            MbCartPoint3D q;
            wrapped.PointOn(wrapped.GetTMin() + (t - wrapped.GetTMin()) * i / steps, q);
            q.Transform(into);
            const double a = std::atan2(q.y, q.x);
            angle += std::remainder(a - angle, Math::PI2);
        }
        return angle;
    };
    return FitToFunction(
        [&](double t, MbCartPoint3D& point) {
            MbCartPoint3D local;
            const double angle = angleAt(t, local);
            if (sine == 0.0) {
                point = plane.PointOn(radius * angle, local.z, 0.0);
                return true;
            }
            const double l0 = radius / sine, d = l0 + local.z / std::cos(semiAngle);
            const double psi = angle * sine;
            point = plane.PointOn(d * std::sin(psi), d * std::cos(psi) - l0, 0.0);
            return true;
        },
        wrapped.GetTMin(), wrapped.GetTMax(), tolerance, result);
}

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome Build(PartObject& object, PartRebuildResult& part, bool wrap)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* curveRef = record.GetAs<ObjectRef>("ref0");
    const auto* faceRef = record.GetAs<ObjectRef>("ref1");
    const auto* planeRef = record.GetAs<ObjectRef>("ref2");
    const double* tol = record.GetAs<double>("tolerance");
    const double tolerance = tol ? *tol : 1e-3;
    if (!curveRef || !faceRef || !planeRef) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (!std::isfinite(tolerance) || !(tolerance > 0.0)) {
        outcome.errorCode = std::isfinite(tolerance) ? builderr::BadSize : builderr::NotFinite;
        return outcome;
    }
    const IfComponent& owner = part.GetComponent();
    const SPtr<const MbCurve3D> curve = CurveOfRef(owner, *curveRef);
    const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, *planeRef);
    datum::Located faceAt;
    const MbSurface* surface = datum::SurfaceOfRef(owner, *faceRef, faceAt);
    if (!curve || !curve->IsBounded() || !plane || !surface) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    if (surface->IsPlanar()) {
        // A plane is its own development: the curve moves between the two planes' systems.
        const std::optional<MbPlacement3D> face = datum::PlaneOfRef(owner, *faceRef);
        if (!face) {
            outcome.errorCode = builderr::MissingReference;
            return outcome;
        }
        const MbPlacement3D& from = wrap ? *plane : *face;
        const MbPlacement3D& to = wrap ? *face : *plane;
        const MbMatrix3D into = from.GetMatrixInto();
        SPtr<MbNurbs3D> result;
        outcome.errorCode = FitToFunction(
            [&](double t, MbCartPoint3D& point) {
                MbCartPoint3D p;
                curve->PointOn(t, p);
                p.Transform(into);
                point = to.PointOn(p.x, p.y, 0.0);
                return true;
            },
            curve->GetTMin(), curve->GetTMax(), tolerance, result);
        outcome.result.geometry = result;
        return outcome;
    }
    std::optional<datum::RevolvedSurface> revolved = datum::RevolvedSurfaceOf(surface);
    if (!revolved) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    auto& [axis, radius, semiAngle] = *revolved;
    axis.Transform(faceAt.toOwner);
    SPtr<MbNurbs3D> result;
    outcome.errorCode =
        wrap ? wrap_curve(*curve, *plane, axis, radius, tolerance, result, semiAngle)
             : unwrap_curve(*curve, *plane, axis, radius, tolerance, result, semiAngle);
    outcome.result.geometry = result;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeKind(unsigned kind, const char* className, unsigned type,
                                         bool wrap)
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = className;
    info->objectType = type;
    info->baseName = wrap ? L"Wrapped curve" : L"Unwrapped curve";
    info->interfaces = {{kind, {}}, datum::GeometryCurveRow()};
    info->builder = [wrap](PartObject& object, PartRebuildResult& part) {
        return Build(object, part, wrap);
    };
    return info;
}

const PartObjectRegistrar::Registration wrapRegistration =
    PartObjectRegistrar::Get().Register(MakeKind(wrappedKind, "WrappedCurve", 285, true));
const PartObjectRegistrar::Registration unwrapRegistration =
    PartObjectRegistrar::Get().Register(MakeKind(unwrappedKind, "UnwrappedCurve", 286, false));

} // namespace

} // namespace model::curve
