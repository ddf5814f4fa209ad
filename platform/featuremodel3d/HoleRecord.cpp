#include "featuremodel3d/HoleRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::hole {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("holeType", static_cast<std::int64_t>(parameters.holeType));
    record.Set("diameter", parameters.diameter);
    record.Set("depth", parameters.depth);
    record.Set("depthType", static_cast<std::int64_t>(parameters.depthType));
    record.Set("directionType", parameters.directionType);
    record.Set("buttForm", static_cast<std::int64_t>(parameters.buttForm));
    record.Set("spikeAngle", parameters.spikeAngle);
    record.Set("profileDiameter", parameters.profileDiameter);
    record.Set("profileDepth", parameters.profileDepth);
    record.Set("profileAngle", parameters.profileAngle);
    record.Set("countersinkMode", parameters.countersinkMode);
    record.Set("coneMode", parameters.coneMode);
    record.Set("baseSurface", parameters.baseSurface);
    record.Set("points", parameters.points);
    record.Set("depthObject", parameters.depthObject);
    record.Set("showAxis", parameters.showAxis);
    record.Set("showThread", parameters.showThread);
    thread::Write(record, "thread.", parameters.thread);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.holeType = static_cast<HoleType>(read.Get<std::int64_t>("holeType"));
    parameters.diameter = read.Get<double>("diameter");
    parameters.depth = read.Get<double>("depth");
    parameters.depthType = static_cast<DepthType>(read.Get<std::int64_t>("depthType"));
    parameters.directionType = read.Get<std::int64_t>("directionType");
    parameters.buttForm = static_cast<ButtForm>(read.Get<std::int64_t>("buttForm"));
    parameters.spikeAngle = read.Get<double>("spikeAngle");
    parameters.profileDiameter = read.Get<double>("profileDiameter");
    parameters.profileDepth = read.Get<double>("profileDepth");
    parameters.profileAngle = read.Get<double>("profileAngle");
    parameters.countersinkMode = read.Get<std::int64_t>("countersinkMode");
    parameters.coneMode = read.Get<std::int64_t>("coneMode");
    parameters.baseSurface = read.Get<ObjectRef>("baseSurface");
    parameters.points = read.Get<NumberList>("points");
    parameters.depthObject = read.Get<RefList>("depthObject");
    parameters.showAxis = read.Get<bool>("showAxis");
    parameters.showThread = read.Get<bool>("showThread");
    const std::optional<thread::Values> thread = thread::Read(record, "thread.");
    if (!thread || !read.Complete())
        return std::nullopt;
    parameters.thread = *thread;
    return parameters;
}

} // namespace model::hole
