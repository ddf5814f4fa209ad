// The draft kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/DraftRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "geomix/Math.h"
#include "geomix/operations/DraftSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::draft {

namespace {

rebuild::BuildOutcome BuildDraft(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (!(parameters->angle > -90.0 && parameters->angle < 90.0 && parameters->angle != 0.0)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbName> faces;
    MbPlacement3D neutral;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::FacesOf(*body, parameters->objects, faces);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode =
            parameters->baseObject.size() == 1
                ? operation::FacePlane(*body, parameters->baseObject.front(), neutral)
                : builderr::MissingReference;
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbVector3D pull = parameters->direction ? -neutral.GetAxisZ() : neutral.GetAxisZ();
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return DraftSolid(*body, faces, neutral, pull, parameters->angle * Math::DEGRAD,
                              MbSNameMaker(object.GetId().GetMainName()), result, origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind({
        kind,
        "DraftOperation",
        objectType,
        L"Draft",
        MakeRecord(Parameters()),
        BuildDraft,
    }));

} // namespace

} // namespace model::draft
