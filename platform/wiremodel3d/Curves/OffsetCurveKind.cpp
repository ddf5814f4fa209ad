// The offset curve (registrar key 2204, class "OffsetCurve3D", object type 148): the curve
// "ref0" moved by "distance" in the plane across a normal: the normal of the plane "ref1", or,
// without it, the axis of an arc or circle, else the normal of the plane the curve lies in
// (PlaneOfCurve) (OffsetCurve; a contour whole, its corners joined by arcs). Each point moves
// along T x N, so a positive distance widens a circle that turns about the normal.
//
// Faults: an element missing, or no normal for a straight curve (NotDefined), an element not
// found (MissingReference), a distance not finite (NotFinite), a curve not in a plane
// (NotPlanar), a curve the kernel cannot offset (KernelFailure).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/operations/CurveOffset.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildOffset(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* curveRef = record.GetAs<ObjectRef>("ref0");
    const double* distance = record.GetAs<double>("distance");
    if (!curveRef || !distance) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (!std::isfinite(*distance)) {
        outcome.errorCode = builderr::NotFinite;
        return outcome;
    }
    const IfComponent& owner = part.GetComponent();
    const SPtr<const MbCurve3D> curve = CurveOfRef(owner, *curveRef);
    if (!curve) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    MbVector3D normal;
    if (const auto* planeRef = record.GetAs<ObjectRef>("ref1")) {
        const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, *planeRef);
        if (!plane) {
            outcome.errorCode = builderr::MissingReference;
            return outcome;
        }
        normal = plane->GetAxisZ();
    } else if (const auto* arc = dynamic_cast<const MbArc3D*>(curve.get())) {
        normal = arc->GetPlacement().GetAxisZ();
    } else {
        MbPlacement3D plane;
        if (const unsigned code = datum::PlaneOfCurve(*curve, MbMatrix3D(), plane)) {
            outcome.errorCode = code == builderr::Collinear ? builderr::NotDefined : code;
            return outcome;
        }
        normal = plane.GetAxisZ();
    }
    SPtr<const MbCurve3D> offset;
    outcome.errorCode = builderr::FromKernel(OffsetCurve(*curve, *distance, normal, offset));
    outcome.result.geometry = offset;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeOffsetKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2204;
    info->className = "OffsetCurve3D";
    info->objectType = 148;
    info->baseName = L"Offset curve";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildOffset;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeOffsetKind());

} // namespace

} // namespace model::curve
