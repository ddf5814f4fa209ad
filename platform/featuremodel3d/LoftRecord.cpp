#include "featuremodel3d/LoftRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::loft {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("profiles", parameters.profiles);
    record.Set("operationResult", static_cast<std::int64_t>(parameters.operationResult));
    record.Set("flags", parameters.flags);
    record.Set("beginType", parameters.beginType);
    record.Set("endType", parameters.endType);
    record.Set("beginFactor", parameters.beginFactor);
    record.Set("endFactor", parameters.endFactor);
    record.Set("pointSwitch", parameters.pointSwitch);
    record.Set("sectionPoints", parameters.sectionPoints);
    record.Set("couplings", parameters.couplings);
    record.Set("axisLine", parameters.axisLine);
    record.Set("guides", parameters.guides);
    record.Set("beginObject", parameters.beginObject);
    record.Set("endObject", parameters.endObject);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.profiles = read.Get<RefList>("profiles");
    parameters.operationResult =
        static_cast<OperationResult>(read.Get<std::int64_t>("operationResult"));
    parameters.flags = read.Get<std::int64_t>("flags");
    parameters.beginType = read.Get<std::int64_t>("beginType");
    parameters.endType = read.Get<std::int64_t>("endType");
    parameters.beginFactor = read.Get<double>("beginFactor");
    parameters.endFactor = read.Get<double>("endFactor");
    parameters.pointSwitch = read.Get<bool>("pointSwitch");
    parameters.sectionPoints = read.Get<NumberList>("sectionPoints");
    // Older records have no couplings.
    if (const NumberList* couplings = record.GetAs<NumberList>("couplings"))
        parameters.couplings = *couplings;
    else if (record.Has("couplings"))
        return std::nullopt;
    parameters.axisLine = read.Get<RefList>("axisLine");
    parameters.guides = read.Get<RefList>("guides");
    parameters.beginObject = read.Get<RefList>("beginObject");
    parameters.endObject = read.Get<RefList>("endObject");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::loft
