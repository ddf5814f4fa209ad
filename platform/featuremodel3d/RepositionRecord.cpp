#include "featuremodel3d/RepositionRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::reposition {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("placementFrom", parameters.placementFrom);
    record.Set("placementTo", parameters.placementTo);
    record.Set("copy", parameters.copy);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.placementFrom = read.Get<MbPlacement3D>("placementFrom");
    parameters.placementTo = read.Get<MbPlacement3D>("placementTo");
    parameters.copy = read.Get<bool>("copy");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::reposition
