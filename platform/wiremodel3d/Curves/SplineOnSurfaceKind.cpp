// The spline on a surface (registrar key 2241, class "SplineOnSurface", object type 189): a
// spline through points of the face "ref0" given by their positions in percent of the face's
// parameter bounds ("uv": u, v of each in turn), drawn in the face's parameters and carried onto
// its surface, fitted within "tolerance" (0.001 by default; FitToFunction).
// A point with a condition on the surface (IfCurveTransitions::onSurface, CurveVertices.h)
// leaves in the direction of its tangent kind (IfSplineTangentKinds): 0 free, 1 its first
// vector turned into the face's tangent plane, 2 along the face's u iso line (growing u), 3
// along its v iso line (growing v), 4 along the curve "vertex<i>.ref1" where it passes nearest
// (turned into the tangent plane); the reverse flag turns it round. The length of the first
// vector (1 when none) is the speed by the parameter of the spline in the face's percents, so
// the direction is kept within the fitting tolerance.
//
// A point with an association object ("vertex<i>.association", a point object or vertex) lies
// at that object's foot on the face (IfSplineOnSurface, SplineOnSurfaceFacet.h).
//
// Faults: fewer than 2 points (NotDefined), a position not finite (NotFinite), a point off the
// face, neighbours that coincide or a tolerance not above 0 (BadSize), a face or tangent curve
// not found (MissingReference), an association object whose foot lies off the face
// (NoIntersection), a tangent of kind 1 without its vector or one along the
// normal (NotDefined), conditions of another kind (NotSupported).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/operations/FacePoints.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/FunctionFit.h"
#include "wiremodel3d/Curves/ObjectConditions.h"
#include "wiremodel3d/Curves/SplineOnSurfaceFacet.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <cmath>
#include <optional>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

// The direction `d` as a step in the face's parameters (du and dv the surface's derivatives
// by them), through the first fundamental form; none for a direction along the normal.
std::optional<MbVector3D> ParamStep(const MbVector3D& du, const MbVector3D& dv, MbVector3D d)
{
    const double e = du.Dot(du), f = du.Dot(dv), g = dv.Dot(dv), det = e * g - f * f;
    if (!(std::abs(det) > 0.0))
        return std::nullopt;
    const double a = d.Dot(du), b = d.Dot(dv);
    MbVector3D step((g * a - f * b) / det, (e * b - f * a) / det, 0.0);
    if (!((du * step.x + dv * step.y).Length() > Math::LengthEps.Get()))
        return std::nullopt;
    return step;
}

// The tangent of point i in the face's percents, from its condition (none when free).
unsigned SurfaceTangent(const ParamRecord& record, std::size_t i, const IfComponent& owner,
                        const MbSolid& solid, const MbFace& face, double u, double v,
                        std::optional<MbVector3D>& step)
{
    step.reset();
    const std::string prefix = VertexPrefix(i);
    const auto* kind = record.GetAs<std::int64_t>(prefix + "kind");
    if (!kind)
        return builderr::None;
    if (*kind != IfCurveTransitions::onSurface)
        return builderr::NotSupported;
    const auto* tangentKind = record.GetAs<std::int64_t>(prefix + "tangentKind");
    if (!tangentKind || *tangentKind == 0)
        return builderr::None;
    MbCartPoint3D at;
    MbVector3D du, dv;
    if (FaceFrameAt(solid, face, u, v, at, du, dv) != rt_Success)
        return builderr::KernelFailure;
    const auto* list = record.GetAs<NumberList>(prefix + "vectors");
    const MbVector3D first =
        list && list->size() >= 3 ? MbVector3D((*list)[0], (*list)[1], (*list)[2]) : MbVector3D();
    const double length = first.Length() > Math::LengthEps.Get() ? first.Length() : 1.0;
    MbVector3D direction;
    switch (*tangentKind) {
    case 1:
        direction = first;
        break;
    case 2:
        direction = du;
        break;
    case 3:
        direction = dv;
        break;
    case 4: {
        const auto* curve = record.GetAs<ObjectRef>(prefix + "ref1");
        const std::optional<CurveFrame> frame = curve ? CurveFrameOf(owner, *curve, at)
                                                      : std::nullopt;
        if (!frame)
            return curve ? builderr::MissingReference : builderr::NotDefined;
        direction = frame->tangent;
        break;
    }
    default:
        return builderr::NotSupported;
    }
    step = direction.Normalize() ? ParamStep(du, dv, direction) : std::nullopt;
    if (!step)
        return builderr::NotDefined;
    // Scaled so that the surface's curve runs at `length` there.
    *step *= length / (du * step->x + dv * step->y).Length();
    const bool* reverse = record.GetAs<bool>(prefix + "reverse");
    if (reverse && *reverse)
        *step = -*step;
    return builderr::None;
}

rebuild::BuildOutcome BuildOnSurface(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* faceRef = record.GetAs<ObjectRef>("ref0");
    const auto* uv = record.GetAs<NumberList>("uv");
    const double* tol = record.GetAs<double>("tolerance");
    const double tolerance = tol ? *tol : 1e-3;
    if (!faceRef || !uv || uv->size() < 4 || uv->size() % 2 != 0) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    for (double value : *uv)
        if (!std::isfinite(value)) {
            outcome.errorCode = builderr::NotFinite;
            return outcome;
        }
    if (!(tolerance > 0.0) || uv->size() / 2 > maxPoints) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    const std::optional<datum::LocatedFace> found = datum::FaceOfRef(part.GetComponent(), *faceRef);
    if (!found) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    const MbSolid& solid = found->Solid();
    const MbFace* face = found->face;
    // The spline in the face's parameters (percents as x and y).
    std::vector<MbCartPoint3D> flat;
    for (std::size_t i = 0; i < uv->size(); i += 2) {
        double u = (*uv)[i], v = (*uv)[i + 1];
        // A point with an association object takes that object's foot on the face.
        if (const auto* associated =
                record.GetAs<ObjectRef>(VertexPrefix(i / 2) + "association")) {
            const std::optional<MbCartPoint3D> at = datum::PointOf(part.GetComponent(), *associated);
            if (!at) {
                outcome.errorCode = builderr::MissingReference;
                return outcome;
            }
            const MbResultType found = FacePercentsAt(solid, *face, *at, u, v);
            if (found != rt_Success) {
                outcome.errorCode =
                    found == rt_Empty ? builderr::NoIntersection : builderr::FromKernel(found);
                return outcome;
            }
        }
        MbCartPoint3D at;
        bool onFace = false;
        if (FacePointAt(solid, *face, u, v, at, onFace) != rt_Success || !onFace) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
        flat.emplace_back(u, v, 0.0);
    }
    std::vector<std::optional<MbVector3D>> tangents(flat.size());
    bool any = false;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (const unsigned code = SurfaceTangent(record, i, part.GetComponent(), solid, *face,
                                                 flat[i].x, flat[i].y, tangents[i])) {
            outcome.errorCode = code;
            return outcome;
        }
        any = any || tangents[i].has_value();
    }
    SPtr<MbNurbs3D> inParameters;
    const MbResultType made =
        any ? MbNurbs3D::CreateThroughTangents(flat, false, tangents, inParameters)
            : MbNurbs3D::CreateThrough(flat, false, nullptr, nullptr, inParameters);
    if (made != rt_Success) {
        outcome.errorCode = builderr::BadSize; // neighbours that coincide
        return outcome;
    }
    SPtr<MbNurbs3D> curve;
    outcome.errorCode = FitToFunction(
        [&](double t, MbCartPoint3D& point) {
            MbCartPoint3D p;
            inParameters->PointOn(t, p);
            bool onFace = false;
            return FacePointAt(solid, *face, p.x, p.y, point, onFace) == rt_Success;
        },
        inParameters->GetTMin(), inParameters->GetTMax(), tolerance, curve);
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeOnSurfaceKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2241;
    info->className = "SplineOnSurface";
    info->objectType = 189;
    info->baseName = L"Spline on surface";
    info->interfaces = {SplineOnSurfaceRow(), datum::GeometryCurveRow()};
    for (InterfaceRow& row : SurfaceSplineRows())
        info->interfaces.push_back(std::move(row));
    info->builder = BuildOnSurface;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeOnSurfaceKind());

} // namespace

} // namespace model::curve
