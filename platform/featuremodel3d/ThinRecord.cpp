#include "featuremodel3d/ThinRecord.h"

#include "partmodel3d/BuildErrors.h"

namespace model::operation {

void WriteThin(ParamRecord& record, const ThinParameters& thin)
{
    record.Set("thin.on", thin.on);
    record.Set("thin.type", thin.type);
    record.Set("thin.thickness1", thin.thickness1);
    record.Set("thin.thickness2", thin.thickness2);
}

bool HasThinWall(const ParamRecord& record)
{
    const bool* on = record.GetAs<bool>("thin.on");
    return on && *on;
}

unsigned ApplyThinWall(const ParamRecord& record, MbPlanarProfile& profile)
{
    if (!record.Has("thin.on"))
        return builderr::None;
    const bool* on = record.GetAs<bool>("thin.on");
    const std::int64_t* type = record.GetAs<std::int64_t>("thin.type");
    const double* first = record.GetAs<double>("thin.thickness1");
    const double* second = record.GetAs<double>("thin.thickness2");
    if (!on || !type || !first || !second)
        return builderr::BadRecord;
    if (!*on)
        return builderr::None;
    MbThinWall thin;
    switch (*type) {
    case 0:
        thin.outside = *first;
        break;
    case 1:
        thin.inside = *second;
        break;
    case 2:
        thin.outside = *first;
        thin.inside = *second;
        break;
    case 3:
        thin.outside = thin.inside = 0.5 * *first;
        break;
    default:
        return builderr::BadRecord;
    }
    profile.SetThinWall(thin);
    return builderr::None;
}

} // namespace model::operation
