// The reposition kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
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
    // Chosen bodies of a body of several are not built yet.
    if (!parameters->objects.empty()) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    SPtr<const MbSolid> body;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return MoveSolid(*body, parameters->placementFrom, parameters->placementTo,
                             parameters->copy, MbSNameMaker(object.GetId().GetMainName()), result,
                             origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "BodyReposition", objectType, L"Reposition", MakeRecord({}), BuildReposition}));

} // namespace

} // namespace model::reposition
