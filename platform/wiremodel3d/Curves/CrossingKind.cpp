// The curve crossing (registrar key 2194, class "CurveCrossing", object type 139): the points
// where the curve "ref0" crosses the face "ref1", in the order of the curve's parameter, as one
// MbPointFrame.
//
// Faults: an element missing (NotDefined) or not found, or "ref1" no face (MissingReference),
// no crossing (NoIntersection), a curve the kernel cannot intersect (KernelFailure).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/MbPointFrame.h"
#include "geomix/operations/CurveCrossings.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildCrossing(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* curveRef = record.GetAs<ObjectRef>("ref0");
    const auto* faceRef = record.GetAs<ObjectRef>("ref1");
    if (!curveRef || !faceRef) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    const IfComponent& owner = part.GetComponent();
    const std::optional<datum::Located> curveAt =
        curveRef->path.IsEmpty() ? datum::Locate(owner, *curveRef) : std::nullopt;
    const auto* curveObject = curveAt ? QueryInterface<IfAnyCurve>(curveAt->object) : nullptr;
    const SPtr<const MbCurve3D> curve = curveObject ? curveObject->GetCurve() : nullptr;
    const std::optional<datum::LocatedFace> face = datum::FaceOfRef(owner, *faceRef);
    if (!curve || !face) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    std::vector<MbCartPoint3D> points;
    outcome.errorCode =
        builderr::FromKernel(CurveFaceCrossings(*curve, face->Solid(), *face->face, points));
    if (outcome.errorCode == builderr::None && points.empty())
        outcome.errorCode = builderr::NoIntersection;
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeCrossingKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2194;
    info->className = "CurveCrossing";
    info->objectType = 139;
    info->baseName = L"Crossing";
    info->interfaces = {{info->kind, {}}, datum::GeometryPointRow()};
    info->builder = BuildCrossing;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeCrossingKind());

} // namespace

} // namespace model::curve
