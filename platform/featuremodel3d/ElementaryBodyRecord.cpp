#include "featuremodel3d/ElementaryBodyRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::elementary {

using operation::RecordValues;

unsigned ObjectTypeOf(ElementaryBodyType type)
{
    switch (type) {
    case ElementaryBodyType::sphere:
        return 301;
    case ElementaryBodyType::cylinder:
        return 302;
    case ElementaryBodyType::blockByPoints:
    case ElementaryBodyType::blockBySizes:
        return 303;
    case ElementaryBodyType::coneByAngle:
    case ElementaryBodyType::coneByHeight:
    case ElementaryBodyType::coneByArcs:
        return 309;
    }
    return 0;
}

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("bodyType", static_cast<std::int64_t>(parameters.bodyType));
    record.Set("placement", parameters.placement);
    record.Set("operationResult", static_cast<std::int64_t>(parameters.operationResult));
    record.Set("diameter", parameters.diameter);
    record.Set("length", parameters.length);
    record.Set("width", parameters.width);
    record.Set("lengthDirection", parameters.lengthDirection);
    record.Set("widthDirection", parameters.widthDirection);
    record.Set("blockPosition", static_cast<std::int64_t>(parameters.blockPosition));
    record.Set("sideMode", static_cast<std::int64_t>(parameters.sideMode));
    record.Set("forwardDirection", parameters.forwardDirection);
    for (int side = 0; side < 2; ++side) {
        record.Set(RecordValues::SideKey(side, "heightType"),
                   static_cast<std::int64_t>(parameters.sides[side].heightType));
        record.Set(RecordValues::SideKey(side, "height"), parameters.sides[side].height);
    }
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    RecordValues read(record);
    Parameters parameters;
    parameters.bodyType = static_cast<ElementaryBodyType>(read.Get<std::int64_t>("bodyType"));
    parameters.placement = read.Get<MbPlacement3D>("placement");
    parameters.operationResult =
        static_cast<OperationResult>(read.Get<std::int64_t>("operationResult"));
    parameters.diameter = read.Get<double>("diameter");
    parameters.length = read.Get<double>("length");
    parameters.width = read.Get<double>("width");
    parameters.lengthDirection = read.Get<bool>("lengthDirection");
    parameters.widthDirection = read.Get<bool>("widthDirection");
    parameters.blockPosition = static_cast<BlockPosition>(read.Get<std::int64_t>("blockPosition"));
    parameters.sideMode = static_cast<SideMode>(read.Get<std::int64_t>("sideMode"));
    parameters.forwardDirection = read.Get<bool>("forwardDirection");
    for (int side = 0; side < 2; ++side) {
        parameters.sides[side].heightType =
            static_cast<HeightType>(read.GetSide<std::int64_t>(side, "heightType"));
        parameters.sides[side].height = read.GetSide<double>(side, "height");
    }
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::elementary
