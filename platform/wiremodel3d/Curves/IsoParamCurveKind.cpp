// The iso-parametric curve (registrar key 2237, class "IsoParamCurve", object type 187): the
// curve of the face "ref0" at a fixed U ("fixedU" true) or V, at "position" percent of the
// face's parameter bounds, across the face (FaceIsoCurve).
//
// Faults: an element missing (NotDefined), a face not found (MissingReference), a position not
// finite (NotFinite) or outside 0 to 100 (BadSize).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/operations/FaceIsoCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildIso(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* faceRef = record.GetAs<ObjectRef>("ref0");
    const double* position = record.GetAs<double>("position");
    const bool* fixedU = record.GetAs<bool>("fixedU");
    if (!faceRef || !position) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (!std::isfinite(*position)) {
        outcome.errorCode = builderr::NotFinite;
        return outcome;
    }
    const std::optional<datum::LocatedFace> face = datum::FaceOfRef(part.GetComponent(), *faceRef);
    if (!face) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    SPtr<const MbCurve3D> curve;
    outcome.errorCode = builderr::FromKernel(
        FaceIsoCurve(face->Solid(), *face->face, fixedU && *fixedU, *position, curve));
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeIsoKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2237;
    info->className = "IsoParamCurve";
    info->objectType = 187;
    info->baseName = L"Iso curve";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildIso;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeIsoKind());

} // namespace

} // namespace model::curve
