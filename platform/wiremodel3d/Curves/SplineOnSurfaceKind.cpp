// The spline on a surface (registrar key 2241, class "SplineOnSurface", object type 189): a
// spline through points of the face "ref0" given by their positions in percent of the face's
// parameter bounds ("uv": u, v of each in turn), drawn in the face's parameters and carried onto
// its surface, fitted within "tolerance" (0.001 by default; FitToFunction).
//
// Faults: fewer than 2 points (NotDefined), a position not finite (NotFinite), a point off the
// face, neighbours that coincide or a tolerance not above 0 (BadSize), a face not found
// (MissingReference).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/operations/FacePoints.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/FunctionFit.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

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
        MbCartPoint3D at;
        bool onFace = false;
        if (FacePointAt(solid, *face, (*uv)[i], (*uv)[i + 1], at, onFace) != rt_Success ||
            !onFace) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
        flat.emplace_back((*uv)[i], (*uv)[i + 1], 0.0);
    }
    SPtr<MbNurbs3D> inParameters;
    if (MbNurbs3D::CreateThrough(flat, false, nullptr, nullptr, inParameters) != rt_Success) {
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
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildOnSurface;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeOnSurfaceKind());

} // namespace

} // namespace model::curve
