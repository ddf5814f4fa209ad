#include "featuremodel3d/ScaleRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::scale {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("placement", parameters.placement);
    record.Set("scaleType", parameters.scaleType);
    record.Set("factors", parameters.factors);
    record.Set("copySolids", parameters.copySolids);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.placement = read.Get<MbPlacement3D>("placement");
    parameters.scaleType = read.Get<std::int64_t>("scaleType");
    parameters.factors = read.Get<NumberList>("factors");
    parameters.copySolids = read.Get<bool>("copySolids");
    return read.Complete() && parameters.factors.size() == 4 ? std::optional(parameters)
                                                              : std::nullopt;
}

} // namespace model::scale
