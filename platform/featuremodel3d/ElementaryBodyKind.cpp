// The elementary body kind: its registration and its builder (block by sizes and cylinder).
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/PartBody.h"
#include "geomix/ModelExtent.h"
#include "geomix/operations/ElementarySolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::elementary {

namespace {

// How far the body rises above its base plane (along the placement's Z) and below it; each side
// a distance of the model extent (one of two sides may be 0, never negative).
unsigned Heights(const Parameters& parameters, double& above, double& below)
{
    for (const Side& side : parameters.sides)
        if (side.heightType != HeightType::byValue)
            return builderr::NotSupported;
    const double first = parameters.sides[0].height;
    switch (parameters.sideMode) {
    case SideMode::oneSide:
        above = first;
        below = 0.0;
        break;
    case SideMode::symmetric:
        above = below = first;
        break;
    case SideMode::twoSides:
        above = first;
        below = parameters.sides[1].height;
        break;
    default:
        return builderr::NotSupported;
    }
    if (!Math::IsDistance(above) || !Math::IsDistance(below))
        return builderr::BadSize;
    if (!parameters.forwardDirection)
        std::swap(above, below);
    return builderr::None;
}

// The box's corner in the placement's coordinates (the base point's place on the base
// rectangle gives it) and its signed extents there.
MbElementarySolidParams BlockBySizes(const Parameters& parameters, double above, double below,
                                     const MbSNameMaker& names)
{
    const double length = parameters.length;
    const double width = parameters.width;
    double x = parameters.lengthDirection ? 0.0 : -length;
    double y = parameters.widthDirection ? 0.0 : -width;
    switch (parameters.blockPosition) {
    case BlockPosition::corner:
        break;
    case BlockPosition::lengthSideMiddle:
        x = -0.5 * length;
        break;
    case BlockPosition::centre:
        x = -0.5 * length;
        y = -0.5 * width;
        break;
    }
    MbPlacement3D corner = parameters.placement;
    corner.SetOrigin(parameters.placement.PointOn(x, y, -below));
    return MbElementarySolidParams::Box(corner, length, width, above + below, names);
}

MbElementarySolidParams Cylinder(const Parameters& parameters, double above, double below,
                                 const MbSNameMaker& names)
{
    MbPlacement3D base = parameters.placement;
    base.SetOrigin(parameters.placement.PointOn(0.0, 0.0, -below));
    return MbElementarySolidParams::Cylinder(base, 0.5 * parameters.diameter, above + below, names);
}

rebuild::BuildOutcome BuildElementaryBody(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (parameters->bodyType != ElementaryBodyType::blockBySizes &&
        parameters->bodyType != ElementaryBodyType::cylinder) {
        outcome.errorCode = builderr::NoBuilder;
        return outcome;
    }
    const bool cut = parameters->operationResult == OperationResult::cut;
    if (!cut && parameters->operationResult != OperationResult::unite) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    if (parameters->blockPosition != BlockPosition::corner &&
        parameters->blockPosition != BlockPosition::lengthSideMiddle &&
        parameters->blockPosition != BlockPosition::centre) {
        outcome.errorCode = builderr::NotSupported;
        return outcome;
    }
    double above = 0.0;
    double below = 0.0;
    outcome.errorCode = Heights(*parameters, above, below);
    if (outcome.errorCode != builderr::None)
        return outcome;

    const MbSNameMaker names(object.GetId().GetMainName());
    SPtr<MbSolid> tool;
    outcome.errorCode =
        builderr::FromKernel(ElementarySolid(parameters->bodyType == ElementaryBodyType::cylinder
                                                 ? Cylinder(*parameters, above, below, names)
                                                 : BlockBySizes(*parameters, above, below, names),
                                             tool));
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::JoinToPart(object, part, tool, cut, outcome.result);
    return outcome;
}

std::shared_ptr<const KindInfo> MakeElementaryBodyKind()
{
    auto info = std::make_shared<KindInfo>();
    const Parameters defaults;
    info->kind = kind;
    info->className = "ElementaryBody";
    info->objectType = ObjectTypeOf(defaults.bodyType);
    info->objectTypeOf = [](const ParamRecord& record) {
        const std::int64_t* type = record.GetAs<std::int64_t>("bodyType");
        return ObjectTypeOf(static_cast<ElementaryBodyType>(type ? *type : 0));
    };
    info->baseName = L"Body";
    info->defaults = MakeRecord(defaults);
    info->interfaces.push_back({kind, {}});
    info->interfaces.push_back({iid::IfPartOperation, {}});
    info->builder = BuildElementaryBody;
    return info;
}

// Registered while the library is loaded.
const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(MakeElementaryBodyKind());

} // namespace

} // namespace model::elementary
