// The extrusion kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/ExtrusionRecord.h"
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/PartBody.h"
#include "featuremodel3d/VariableParameters.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::extrusion {

namespace {

// The depth of a side that is swept along `direction`.
unsigned SideDepth(const Side& side, const PartObject& object, const PartRebuildResult& part,
                   const MbPlacement3D& plane, const MbVector3D& direction, double& depth)
{
    if (side.draftValue != 0.0)
        return builderr::NotSupported;
    switch (side.endType) {
    case EndType::blind:
        depth = side.depth;
        return builderr::None;
    case EndType::throughAll: {
        const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
        if (!body)
            return builderr::NothingToCut;
        depth = operation::ReachAlong(*body, plane.GetOrigin(), direction);
        return builderr::None;
    }
    }
    return builderr::NotSupported;
}

rebuild::BuildOutcome BuildExtrusion(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const bool cut = parameters->operationKind == OperationKind::cut;
    if (!cut && parameters->operationKind != OperationKind::boss) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    std::unique_ptr<MbPlanarProfile> profile;
    outcome.errorCode = operation::GetProfile(object, part, parameters->profiles, profile);
    if (outcome.errorCode != builderr::None)
        return outcome;

    // The side swept forward and the side swept backward, or none.
    const Side* front = nullptr;
    const Side* back = nullptr;
    switch (parameters->direction) {
    case Direction::forward:
        front = &parameters->sides[0];
        break;
    case Direction::reverse:
        back = &parameters->sides[1];
        break;
    case Direction::both:
        front = &parameters->sides[0];
        back = &parameters->sides[1];
        break;
    case Direction::middlePlane:
        front = back = &parameters->sides[0];
        break;
    default:
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    const MbPlacement3D& plane = profile->GetPlacement();
    const MbVector3D normal = plane.GetAxisZ();
    double forward = 0.0;
    double backward = 0.0;
    if (front)
        outcome.errorCode = SideDepth(*front, object, part, plane, normal, forward);
    if (back && outcome.errorCode == builderr::None)
        outcome.errorCode = SideDepth(*back, object, part, plane, -normal, backward);
    if (outcome.errorCode != builderr::None)
        return outcome;
    // A blind middle plane's depth is the whole thickness, half on each side.
    if (parameters->direction == Direction::middlePlane && front->endType == EndType::blind)
        forward = backward = 0.5 * forward;

    SPtr<MbSolid> tool;
    outcome.errorCode = builderr::FromKernel(ExtrusionSolid(
        *profile, normal, forward, backward, MbSNameMaker(object.GetId().GetMainName()), tool));
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::JoinToPart(object, part, tool, cut, outcome.result);
    return outcome;
}

std::shared_ptr<const KindInfo> MakeExtrusionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "ExtrusionOperation";
    info->objectType = bossType;
    info->objectTypeOf = [](const ParamRecord& record) {
        const std::int64_t* operationKind = record.GetAs<std::int64_t>("operationKind");
        return operationKind && *operationKind == static_cast<std::int64_t>(OperationKind::cut)
                   ? cutType
                   : bossType;
    };
    info->baseName = L"Extrusion";
    info->defaults = MakeRecord(Parameters());
    info->interfaces.push_back({kind, {}});
    info->interfaces.push_back({iid::IfPartOperation, {}});
    info->interfaces.push_back(operation::VariableParametersRow(operation::ThinVarParameters()));
    info->builder = BuildExtrusion;
    return info;
}

// Registered while the library is loaded.
const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(MakeExtrusionKind());

} // namespace

} // namespace model::extrusion
