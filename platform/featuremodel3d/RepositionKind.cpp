// The reposition kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BodyPieces.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/RepositionRecord.h"
#include "geomix/operations/MoveSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::reposition {

namespace {

rebuild::BuildOutcome BuildReposition(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbSNameMaker names(object.GetId().GetMainName());
    outcome.errorCode = operation::ChangeBodies(
        body, parameters->objects, names,
        [&](const MbSolid& operand, SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return MoveSolid(operand, parameters->placementFrom, parameters->placementTo,
                             parameters->copy, names, result, origins);
        },
        outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "BodyReposition", objectType, L"Reposition", MakeRecord({}), BuildReposition}));

} // namespace

} // namespace model::reposition
