#pragma once
// The chamfer kind of part object (registrar key 2060): edges of the part's body bevelled. Its
// edges interface (2057) is the "objects" and "tangent" keys, as the fillet's.
//
// Keys: "objects", "tangent" (as the fillet's); "chamferType" (ChamferType); "direction"
// (false: the first distance lies on the edge's face first in name order, true: on the other);
// "angle" (degrees, type 0), "distance1", "distance2" (type 1); "cuttingCorner" (0, or 2 for
// cut corners).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::chamfer {

inline constexpr unsigned kind = 2060;
inline constexpr unsigned objectType = 29; // "ChamferOperation"

enum class ChamferType : std::int64_t { distanceAngle = 0, twoDistances = 1 };

struct Parameters
{
    RefList objects;
    bool tangent = true;
    ChamferType chamferType = ChamferType::distanceAngle;
    bool direction = false;
    double angle = 45.0;
    double distance1 = 1.0;
    double distance2 = 1.0;
    std::int64_t cuttingCorner = 0;

    // Makes the value that follows the others agree with the type: the second distance
    // (distance1 tan angle) for type 0, the angle (atan(distance2 / distance1)) for type 1;
    // nothing when the values give none.
    void CalcAngle();
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::chamfer
