// The projection curve (registrar key 2249, class "ProjectionCurve", object type 192): the curve
// "ref0" projected onto the plane "ref1" along the plane's normal (ProjectCurveOnPlane).
//
// Faults: an element missing (NotDefined) or not found (MissingReference), a curve that projects
// to a point (EmptyResult), a curve the kernel cannot project (KernelFailure).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/operations/CurveProjection.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildProjection(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* curveRef = record.GetAs<ObjectRef>("ref0");
    const auto* planeRef = record.GetAs<ObjectRef>("ref1");
    if (!curveRef || !planeRef) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    const SPtr<const MbCurve3D> curve = CurveOfRef(part.GetComponent(), *curveRef);
    const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(part.GetComponent(), *planeRef);
    if (!curve || !plane) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    SPtr<const MbCurve3D> projected;
    outcome.errorCode = builderr::FromKernel(ProjectCurveOnPlane(*curve, *plane, projected));
    outcome.result.geometry = projected;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeProjectionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2249;
    info->className = "ProjectionCurve";
    info->objectType = 192;
    info->baseName = L"Projection";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildProjection;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeProjectionKind());

} // namespace

} // namespace model::curve
