#include "featuremodel3d/RevolutionRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::revolution {

using operation::RecordValues;

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("profiles", parameters.profiles);
    record.Set("axis", parameters.axis);
    record.Set("direction", static_cast<std::int64_t>(parameters.direction));
    record.Set("resultType", static_cast<std::int64_t>(parameters.resultType));
    for (int side = 0; side < 2; ++side) {
        record.Set(RecordValues::SideKey(side, "rotatedType"),
                   static_cast<std::int64_t>(parameters.sides[side].rotatedType));
        record.Set(RecordValues::SideKey(side, "angle"), parameters.sides[side].angle);
    }
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    RecordValues read(record);
    Parameters parameters;
    parameters.profiles = read.Get<RefList>("profiles");
    parameters.axis = read.Get<ObjectRef>("axis");
    parameters.direction = static_cast<Direction>(read.Get<std::int64_t>("direction"));
    parameters.resultType = static_cast<ResultType>(read.Get<std::int64_t>("resultType"));
    for (int side = 0; side < 2; ++side) {
        parameters.sides[side].rotatedType =
            static_cast<RotatedType>(read.GetSide<std::int64_t>(side, "rotatedType"));
        parameters.sides[side].angle = read.GetSide<double>(side, "angle");
    }
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::revolution
