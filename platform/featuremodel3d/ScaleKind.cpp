// The scale kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BodyPieces.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/ScaleRecord.h"
#include "geomix/operations/ScaleSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::scale {

namespace {

rebuild::BuildOutcome BuildScale(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || (parameters->scaleType != 0 && parameters->scaleType != 1)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const NumberList& f = parameters->factors;
    const std::array<double, 3> factors =
        parameters->scaleType == 0 ? std::array{f[3], f[3], f[3]} : std::array{f[0], f[1], f[2]};
    SPtr<const MbSolid> body;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbSNameMaker names(object.GetId().GetMainName());
    outcome.errorCode = operation::ChangeBodies(
        body, parameters->objects, names,
        [&](const MbSolid& operand, SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return ScaleSolid(operand, parameters->placement, factors, names, result, origins,
                              parameters->copySolids);
        },
        outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind({
        kind,
        "RangingOperation",
        objectType,
        L"Scale",
        MakeRecord(Parameters()),
        BuildScale,
    }));

} // namespace

} // namespace model::scale
