// The split and cut kinds: their registrations and their builders.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/PlaneInputs.h"
#include "featuremodel3d/SplitRecord.h"
#include "geomix/operations/SplitSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model {

namespace {

// The body before the operation and the planes of its objects; builderr::NoCuttingObject
// without any object.
unsigned Inputs(const PartObject& object, const PartRebuildResult& part, const RefList& objects,
                SPtr<const MbSolid>& body, std::vector<MbPlacement3D>& planes)
{
    if (objects.empty())
        return builderr::NoCuttingObject;
    if (const unsigned found = operation::BodyBefore(object, part, body); found != builderr::None)
        return found;
    return operation::GetPlanes(object, part, *body, objects, planes);
}

rebuild::BuildOutcome BuildSplit(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<split::Parameters> parameters = split::ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbPlacement3D> planes;
    outcome.errorCode = Inputs(object, part, parameters->objects, body, planes);
    if (outcome.errorCode != builderr::None)
        return outcome;
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return SplitSolid(*body, planes, MbSNameMaker(object.GetId().GetMainName()), result,
                              origins);
        });
    return outcome;
}

rebuild::BuildOutcome BuildCut(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<cut::Parameters> parameters = cut::ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbPlacement3D> planes;
    outcome.errorCode = Inputs(object, part, parameters->objects, body, planes);
    // One plane cuts; several would leave the side to keep open.
    if (outcome.errorCode == builderr::None && planes.size() != 1)
        outcome.errorCode = builderr::NotSupported;
    if (outcome.errorCode != builderr::None)
        return outcome;
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return CutSolid(*body, planes.front(), parameters->direction,
                            MbSNameMaker(object.GetId().GetMainName()), result, origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration splitRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({split::kind, "SplitSolidOp", split::objectType, L"Split",
                             split::MakeRecord({}), BuildSplit}));
const builder::impl::PartObjectRegistrar::Registration cutRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {cut::kind, "CutOperation", cut::objectType, L"Cut", cut::MakeRecord({}), BuildCut}));

} // namespace

} // namespace model
