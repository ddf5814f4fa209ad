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

#include <algorithm>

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

// Origins of a step taken after another, told by the pieces before the first step.
std::vector<MbPieceOrigin> Compose(const std::vector<MbPieceOrigin>& before,
                                   const std::vector<MbPieceOrigin>& step)
{
    std::vector<MbPieceOrigin> composed;
    for (const MbPieceOrigin& origin : step) {
        MbPieceOrigin through;
        through.unchanged = origin.unchanged && origin.first.size() == 1;
        for (const std::size_t piece : origin.first) {
            const MbPieceOrigin& earlier = before[piece];
            through.first.insert(through.first.end(), earlier.first.begin(), earlier.first.end());
            through.unchanged = through.unchanged && earlier.unchanged;
        }
        std::sort(through.first.begin(), through.first.end());
        through.first.erase(std::unique(through.first.begin(), through.first.end()),
                            through.first.end());
        composed.push_back(std::move(through));
    }
    return composed;
}

// The body cut by each plane in turn: what every plane keeps (the part of the body on the kept
// side of all of them).
MbResultType CutByPlanes(const MbSolid& body, const std::vector<MbPlacement3D>& planes,
                         bool keepFront, const MbSNameMaker& names, SPtr<MbSolid>& result,
                         std::vector<MbPieceOrigin>& origins)
{
    SPtr<const MbSolid> current(&body);
    for (std::size_t k = 0; k < planes.size(); ++k) {
        SPtr<MbSolid> cut;
        std::vector<MbPieceOrigin> step;
        if (const MbResultType made = CutSolid(*current, planes[k], keepFront, names, cut, step);
            made != rt_Success) {
            result = nullptr;
            origins.clear();
            return made;
        }
        origins = k == 0 ? std::move(step) : Compose(origins, step);
        result = cut;
        current = cut;
    }
    return rt_Success;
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
    if (outcome.errorCode != builderr::None)
        return outcome;
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return CutByPlanes(*body, planes, parameters->direction,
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
