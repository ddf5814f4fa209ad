// The contour (registrar key 2234, class "Contour3D", object type 183): the curves of "curves"
// (curve objects or edges of the same component) chained end to end in their order, each turned
// as the chain needs, as an MbContour3D.
//
// Faults: no curves (NotDefined), a curve not found or of another component
// (MissingReference), curves that do not meet their neighbours (NoIntersection).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbContour3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildContour(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const auto* curves = object.GetRecord().GetAs<RefList>("curves");
    if (!curves || curves->empty()) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    auto contour = SPtr<MbContour3D>(new MbContour3D);
    for (const ObjectRef& ref : *curves) {
        SPtr<const MbCurve3D> segment = CurveOfRef(part.GetComponent(), ref);
        if (!segment || !segment->IsBounded()) {
            outcome.errorCode = builderr::MissingReference;
            return outcome;
        }
        contour->AddSegment(std::move(segment));
    }
    if (!contour->IsConnected()) {
        outcome.errorCode = builderr::NoIntersection;
        return outcome;
    }
    outcome.result.geometry = contour;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeContourKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2234;
    info->className = "Contour3D";
    info->objectType = 183;
    info->baseName = L"Contour";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildContour;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeContourKind());

} // namespace

} // namespace model::curve
