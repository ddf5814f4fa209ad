#pragma once
// The relief kind of part object (registrar key 2445, IfReliefOperation): a contour of curves
// raised from a planar face of the part's body, or sunk into it, by a depth.
//
// Keys: "faces" (the face sources, by name: BodyItems.h; the first one's plane holds the
// relief), "curves" (the contour: curve objects or body edges in order, PathInputs.h, closing
// up), "depth", "resultKind" (0 raised, 1 sunk).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::relief {

inline constexpr unsigned kind = 2445;
inline constexpr unsigned objectType = 327; // "ReliefOperation"

struct Parameters
{
    RefList faces;
    RefList curves;
    double depth = 1.0;
    std::int64_t resultKind = 0;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::relief
