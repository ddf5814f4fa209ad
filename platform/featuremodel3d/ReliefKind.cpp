// The relief kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/PartBody.h"
#include "featuremodel3d/PathInputs.h"
#include "featuremodel3d/ReliefRecord.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::relief {

namespace {

// The contour of the curves, their segments in order, on the plane.
std::unique_ptr<MbPlanarProfile> ContourOn(const MbPlacement3D& plane,
                                           const std::vector<SPtr<const MbCurve3D>>& curves,
                                           SimpleName mainName)
{
    auto contour = SPtr<MbContour3D>(new MbContour3D);
    for (const SPtr<const MbCurve3D>& curve : curves) {
        if (const auto* pieces = dynamic_cast<const MbContour3D*>(curve.get())) {
            for (std::size_t i = 0; i < pieces->GetSegmentsCount(); ++i)
                contour->AddSegment(SPtr<const MbCurve3D>(&pieces->GetSegment(i)));
        } else {
            contour->AddSegment(curve);
        }
    }
    auto profile = std::make_unique<MbPlanarProfile>(plane);
    profile->AddContour(contour, MbSNameMaker(mainName));
    return profile;
}

rebuild::BuildOutcome BuildRelief(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || parameters->faces.empty() ||
        (parameters->resultKind != 0 && parameters->resultKind != 1)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    MbPlacement3D plane;
    std::vector<SPtr<const MbCurve3D>> curves;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::FacePlane(*body, parameters->faces.front(), plane);
    // A relief on a curved face is not built on this kernel.
    if (outcome.errorCode == builderr::NotPlanarFace)
        outcome.errorCode = builderr::KernelCannot;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode =
            operation::GetPath(object, part, body.get(), parameters->curves, curves);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbSNameMaker names(object.GetId().GetMainName());
    const std::unique_ptr<MbPlanarProfile> profile =
        ContourOn(plane, curves, object.GetId().GetMainName());
    const bool sunk = parameters->resultKind == 1;
    SPtr<MbSolid> tool;
    outcome.errorCode = builderr::FromKernel(
        ExtrusionSolid(*profile, plane.GetAxisZ(), sunk ? 0.0 : parameters->depth,
                       sunk ? parameters->depth : 0.0, names, tool));
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::JoinToPart(object, part, tool, sunk, outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "ReliefOperation", objectType, L"Relief", MakeRecord({}), BuildRelief}));

} // namespace

} // namespace model::relief
