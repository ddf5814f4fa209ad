#include "featuremodel3d/ChamferRecord.h"

#include "featuremodel3d/RecordValues.h"
#include "geomix/Math.h"

#include <cmath>

namespace model::chamfer {

void Parameters::CalcAngle()
{
    if (chamferType == ChamferType::distanceAngle) {
        const double second = distance1 * std::tan(angle * Math::DEGRAD);
        if (std::isfinite(second))
            distance2 = second;
    } else if (chamferType == ChamferType::twoDistances && distance1 > 0.0 && distance2 > 0.0) {
        const double degrees = std::atan2(distance2, distance1) / Math::DEGRAD;
        if (std::isfinite(degrees))
            angle = degrees;
    }
}

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("tangent", parameters.tangent);
    record.Set("chamferType", static_cast<std::int64_t>(parameters.chamferType));
    record.Set("direction", parameters.direction);
    record.Set("angle", parameters.angle);
    record.Set("distance1", parameters.distance1);
    record.Set("distance2", parameters.distance2);
    record.Set("cuttingCorner", parameters.cuttingCorner);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.tangent = read.Get<bool>("tangent");
    parameters.chamferType = static_cast<ChamferType>(read.Get<std::int64_t>("chamferType"));
    parameters.direction = read.Get<bool>("direction");
    parameters.angle = read.Get<double>("angle");
    parameters.distance1 = read.Get<double>("distance1");
    parameters.distance2 = read.Get<double>("distance2");
    parameters.cuttingCorner = read.Get<std::int64_t>("cuttingCorner");
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::chamfer
