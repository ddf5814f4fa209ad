#include "featuremodel3d/FilletRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::fillet {

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("tangent", parameters.tangent);
    record.Set("method", static_cast<std::int64_t>(parameters.method));
    record.Set("radius", parameters.radius);
    record.Set("radius2", parameters.radius2);
    record.Set("coefficient", parameters.coefficient);
    record.Set("chord", parameters.chord);
    record.Set("keepEdge", parameters.keepEdge);
    record.Set("autoEdge", parameters.autoEdge);
    record.Set("cornerEveningUp", parameters.cornerEveningUp);
    record.Set("cornerDetour", parameters.cornerDetour);
    record.Set("radiusPoints", parameters.radiusPoints);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.tangent = read.Get<bool>("tangent");
    parameters.method = static_cast<FilletMethod>(read.Get<std::int64_t>("method"));
    parameters.radius = read.Get<double>("radius");
    parameters.radius2 = read.Get<double>("radius2");
    parameters.coefficient = read.Get<double>("coefficient");
    parameters.chord = read.Get<double>("chord");
    parameters.keepEdge = read.Get<bool>("keepEdge");
    parameters.autoEdge = read.Get<bool>("autoEdge");
    parameters.cornerEveningUp = read.Get<bool>("cornerEveningUp");
    parameters.cornerDetour = read.Get<bool>("cornerDetour");
    // Older records have no points.
    if (const NumberList* points = record.GetAs<NumberList>("radiusPoints"))
        parameters.radiusPoints = *points;
    else if (record.Has("radiusPoints"))
        return std::nullopt;
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::fillet
