#include "featuremodel3d/SweepRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::sweep {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("profiles", parameters.profiles);
    record.Set("path", parameters.path);
    record.Set("operationResult", parameters.operationResult);
    record.Set("shiftType", parameters.shiftType);
    record.Set("bySurfaceNormal", parameters.bySurfaceNormal);
    record.Set("closedShell", parameters.closedShell);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.profiles = read.Get<RefList>("profiles");
    parameters.path = read.Get<RefList>("path");
    parameters.operationResult = read.Get<std::int64_t>("operationResult");
    parameters.shiftType = read.Get<std::int64_t>("shiftType");
    parameters.bySurfaceNormal = read.Get<bool>("bySurfaceNormal");
    parameters.closedShell = read.Get<bool>("closedShell");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::sweep

namespace model::pipe {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("path", parameters.path);
    record.Set("operationResult", parameters.operationResult);
    record.Set("outerDiameter", parameters.outerDiameter);
    record.Set("innerDiameter", parameters.innerDiameter);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.path = read.Get<RefList>("path");
    parameters.operationResult = read.Get<std::int64_t>("operationResult");
    parameters.outerDiameter = read.Get<double>("outerDiameter");
    parameters.innerDiameter = read.Get<double>("innerDiameter");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::pipe
