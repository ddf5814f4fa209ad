#include "featuremodel3d/RibRecord.h"

#include "featuremodel3d/RecordValues.h"
#include "featuremodel3d/ThinRecord.h"

namespace model::rib {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("sketch", parameters.sketch);
    record.Set("side", parameters.side);
    record.Set("angle", parameters.angle);
    record.Set("segmentIndex", parameters.segmentIndex);
    operation::WriteThin(
        record, {true, parameters.thinType, parameters.thickness1, parameters.thickness2});
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.sketch = read.Get<ObjectRef>("sketch");
    parameters.side = read.Get<std::int64_t>("side");
    parameters.angle = read.Get<double>("angle");
    parameters.segmentIndex = read.Get<std::int64_t>("segmentIndex");
    parameters.thinType = read.Get<std::int64_t>("thin.type");
    parameters.thickness1 = read.Get<double>("thin.thickness1");
    parameters.thickness2 = read.Get<double>("thin.thickness2");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::rib
