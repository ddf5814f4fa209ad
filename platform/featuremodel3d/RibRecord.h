#pragma once
// The rib kind of part object (registrar key 2081, IfRib): a wall grown from an open sketch
// contour until it meets the part's body, fused to it (RibValues, with the thin wall's
// thickness).
//
// Keys: "sketch" (the sketch, before the rib), "side" (RibValues::ExtrudeSide: 0 in the sketch
// plane, normal; 1 in the plane, reverse; 2 orthogonal to it, reverse; 3 orthogonal, normal),
// "angle" (the draft in degrees, 0 none: the wall widens by it from the sketch towards the
// body; in the sketch plane its sides tilt about the plane across the sketch through the
// segment "segmentIndex" (0-based, a straight one), across it about the sketch plane), and
// the thin wall (ThinRecord.h: "thin.type" 0 along the side's direction, 1 against it, 2 both,
// 3 the middle; "thin.thickness1", "thin.thickness2"; across the plane the first thickness
// lies on the contour's right).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::rib {

inline constexpr unsigned kind = 2081;
inline constexpr unsigned objectType = 30; // "RibOperation"

struct Parameters
{
    ObjectRef sketch;
    std::int64_t side = 0;
    double angle = 0.0;
    std::int64_t segmentIndex = 0;
    std::int64_t thinType = 3;
    double thickness1 = 1.0;
    double thickness2 = 1.0;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::rib
