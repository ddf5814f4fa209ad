// The rib kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/RibRecord.h"
#include "geomix/operations/RibSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchKind.h"
#include "profilemodel3d/SketchRecord.h"

namespace model::rib {

namespace {

// The wall's thickness forward along the sketch plane's normal and backward against it: the
// thin wall's type read along the side's direction (sides 0 and 3 the normal, 1 and 2 its
// reverse).
bool Thicknesses(const Parameters& parameters, double& forward, double& backward)
{
    double along = 0.0, against = 0.0;
    switch (parameters.thinType) {
    case 0:
        along = parameters.thickness1;
        break;
    case 1:
        against = parameters.thickness2;
        break;
    case 2:
        along = parameters.thickness1;
        against = parameters.thickness2;
        break;
    case 3:
        along = against = 0.5 * parameters.thickness1;
        break;
    default:
        return false;
    }
    const bool normal = parameters.side == 0 || parameters.side == 3;
    forward = normal ? along : against;
    backward = normal ? against : along;
    return true;
}

rebuild::BuildOutcome BuildRib(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    double forward = 0.0, backward = 0.0;
    if (!parameters || parameters->side < 0 || parameters->side > 3 ||
        !Thicknesses(*parameters, forward, backward)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    // A rib orthogonal to its sketch plane, and a drafted one, are not built yet.
    if (parameters->side >= 2 || parameters->angle != 0.0) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    const PartObject* sketchObject = operation::FindBefore(object, part, parameters->sketch);
    const MbPlacement3D* plane =
        sketchObject && sketchObject->GetKind().kind == sketch::kind
            ? sketch::GetPlacement(sketchObject->GetRecord())
            : nullptr;
    if (!plane) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    std::vector<SPtr<const MbCurve3D>> curves;
    outcome.errorCode = sketch::MakePath(*sketchObject, curves);
    SPtr<const MbSolid> body;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    std::vector<const MbCurve3D*> chain;
    for (const SPtr<const MbCurve3D>& curve : curves)
        chain.push_back(curve.get());
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return RibSolid(*body, chain, *plane, forward, backward,
                            MbSNameMaker(object.GetId().GetMainName()), result, origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind,
         "RibOperation",
         objectType,
         L"Rib",
         MakeRecord(Parameters()),
         BuildRib,
         {},
         {},
         true,
         {{42014, "angle"}, {42016, "thin.thickness1"}, {42017, "thin.thickness2"}}}));

} // namespace

} // namespace model::rib
