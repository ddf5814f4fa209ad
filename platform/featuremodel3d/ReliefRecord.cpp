#include "featuremodel3d/ReliefRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::relief {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("faces", parameters.faces);
    record.Set("curves", parameters.curves);
    record.Set("depth", parameters.depth);
    record.Set("resultKind", parameters.resultKind);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.faces = read.Get<RefList>("faces");
    parameters.curves = read.Get<RefList>("curves");
    parameters.depth = read.Get<double>("depth");
    parameters.resultKind = read.Get<std::int64_t>("resultKind");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::relief
