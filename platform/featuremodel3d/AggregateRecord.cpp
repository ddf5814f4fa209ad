#include "featuremodel3d/AggregateRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::aggregate {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("base", parameters.base);
    record.Set("modifying", parameters.modifying);
    record.Set("resultKind", parameters.resultKind);
    record.Set("keepBase", parameters.keepBase);
    record.Set("keepModifying", parameters.keepModifying);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.base = read.Get<RefList>("base");
    parameters.modifying = read.Get<RefList>("modifying");
    parameters.resultKind = read.Get<std::int64_t>("resultKind");
    parameters.keepBase = read.Get<bool>("keepBase");
    parameters.keepModifying = read.Get<bool>("keepModifying");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::aggregate
