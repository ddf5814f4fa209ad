#include "featuremodel3d/ExtrusionRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::extrusion {

using operation::RecordValues;

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("profiles", parameters.profiles);
    record.Set("direction", static_cast<std::int64_t>(parameters.direction));
    record.Set("operationKind", static_cast<std::int64_t>(parameters.operationKind));
    for (int side = 0; side < 2; ++side) {
        const Side& values = parameters.sides[side];
        record.Set(RecordValues::SideKey(side, "endType"),
                   static_cast<std::int64_t>(values.endType));
        record.Set(RecordValues::SideKey(side, "distance1"), values.depth);
        record.Set(RecordValues::SideKey(side, "distance2"), values.depth);
        record.Set(RecordValues::SideKey(side, "draftValue"), values.draftValue);
    }
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    RecordValues read(record);
    Parameters parameters;
    parameters.profiles = read.Get<RefList>("profiles");
    parameters.direction = static_cast<Direction>(read.Get<std::int64_t>("direction"));
    parameters.operationKind = static_cast<OperationKind>(read.Get<std::int64_t>("operationKind"));
    for (int side = 0; side < 2; ++side) {
        Side& values = parameters.sides[side];
        const std::int64_t endType = read.GetSide<std::int64_t>(side, "endType");
        values.endType = static_cast<EndType>(endType);
        const bool firstDistance = endType == 0 || endType == 1 || endType == 6;
        values.depth = read.GetSide<double>(side, firstDistance ? "distance1" : "distance2");
        values.draftValue = read.GetSide<double>(side, "draftValue");
    }
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::extrusion
