#include "featuremodel3d/DraftRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::draft {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("angle", parameters.angle);
    record.Set("direction", parameters.direction);
    record.Set("objects", parameters.objects);
    record.Set("baseObject", parameters.baseObject);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.angle = read.Get<double>("angle");
    parameters.direction = read.Get<bool>("direction");
    parameters.objects = read.Get<RefList>("objects");
    parameters.baseObject = read.Get<RefList>("baseObject");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::draft
