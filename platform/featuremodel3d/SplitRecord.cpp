#include "featuremodel3d/SplitRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::split {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::split

namespace model::cut {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("direction", parameters.direction);
    record.Set("cutMethod", parameters.cutMethod);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.direction = read.Get<bool>("direction");
    parameters.cutMethod = read.Get<std::int64_t>("cutMethod");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::cut
