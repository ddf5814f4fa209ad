// The revolution kind: its registration and its builder.
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/PartBody.h"
#include "featuremodel3d/RevolutionRecord.h"
#include "featuremodel3d/VariableParameters.h"
#include "geomix/Math.h"
#include "geomix/operations/RevolutionSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::revolution {

namespace {

rebuild::BuildOutcome BuildRevolution(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const bool cut = parameters->resultType == ResultType::cut;
    if (!cut && parameters->resultType != ResultType::boss) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    for (const Side& side : parameters->sides)
        if (side.rotatedType != RotatedType::byAngle) {
            outcome.errorCode = builderr::NotSupported;
            return outcome;
        }

    // Degrees turned counter-clockwise from the sketch's plane and clockwise before it.
    double ahead = 0.0;
    double behind = 0.0;
    switch (parameters->direction) {
    case Direction::forward:
        ahead = parameters->sides[0].angle;
        break;
    case Direction::reverse:
        behind = parameters->sides[1].angle;
        break;
    case Direction::both:
        ahead = parameters->sides[0].angle;
        behind = parameters->sides[1].angle;
        break;
    case Direction::middlePlane:
        // The middle plane's angle is the whole sweep, half on each side.
        ahead = behind = 0.5 * parameters->sides[0].angle;
        break;
    default:
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    // Each side at most a whole turn (the sweep's own limit is the kernel's), and never a NaN
    // that would turn the section before the sweep refuses it.
    if (!(ahead >= 0.0 && ahead <= 360.0) || !(behind >= 0.0 && behind <= 360.0)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }

    MbAxis3D axis;
    outcome.errorCode = operation::GetAxis(object, part, parameters->axis, axis);
    if (outcome.errorCode != builderr::None)
        return outcome;
    // A turn that starts behind the sketch's plane sweeps the section from there.
    MbMatrix3D start;
    start.Rotate(axis, -behind * Math::DEGRAD);
    std::unique_ptr<MbPlanarProfile> profile;
    outcome.errorCode = operation::GetProfile(object, part, parameters->profiles, profile,
                                              behind > 0.0 ? &start : nullptr);
    if (outcome.errorCode != builderr::None)
        return outcome;

    SPtr<MbSolid> tool;
    outcome.errorCode =
        builderr::FromKernel(RevolutionSolid(*profile, axis, (ahead + behind) * Math::DEGRAD,
                                             MbSNameMaker(object.GetId().GetMainName()), tool));
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::JoinToPart(object, part, tool, cut, outcome.result);
    return outcome;
}

std::shared_ptr<const KindInfo> MakeRevolutionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "RevolveOperation";
    info->objectType = bossType;
    info->objectTypeOf = [](const ParamRecord& record) {
        const std::int64_t* resultType = record.GetAs<std::int64_t>("resultType");
        return resultType && *resultType == static_cast<std::int64_t>(ResultType::cut) ? cutType
                                                                                       : bossType;
    };
    info->baseName = L"Revolution";
    info->defaults = MakeRecord(Parameters());
    info->interfaces.push_back({kind, {}});
    info->interfaces.push_back({iid::IfPartOperation, {}});
    info->interfaces.push_back(operation::VariableParametersRow(operation::ThinVarParameters()));
    info->builder = BuildRevolution;
    return info;
}

// Registered while the library is loaded.
const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(MakeRevolutionKind());

} // namespace

} // namespace model::revolution
