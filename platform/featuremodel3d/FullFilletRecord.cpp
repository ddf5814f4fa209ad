#include "featuremodel3d/FullFilletRecord.h"

#include "featuremodel3d/RecordValues.h"

#include <string>

namespace model::fullfillet {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    for (std::size_t group = 0; group < parameters.faces.size(); ++group)
        record.Set("faces" + std::to_string(group), parameters.faces[group]);
    record.Set("tangent", parameters.tangent);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    for (std::size_t group = 0; group < parameters.faces.size(); ++group)
        parameters.faces[group] = read.Get<RefList>("faces" + std::to_string(group));
    parameters.tangent = read.Get<bool>("tangent");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::fullfillet

namespace model::edgedraft {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("angle", parameters.angle);
    record.Set("direction", parameters.direction);
    record.Set("objects", parameters.objects);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.angle = read.Get<double>("angle");
    parameters.direction = read.Get<bool>("direction");
    parameters.objects = read.Get<RefList>("objects");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::edgedraft
