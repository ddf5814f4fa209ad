#pragma once
// The scale kind of part object (registrar key 2192, IfRangingOperation): the part's body
// scaled about a centre, uniformly or per axis of the operation's own coordinate system.
//
// Keys: "objects" (the bodies to scale; empty: the part's whole body), "placement" (its origin
// the centre, its axes those of the per-axis factors), "scaleType" (0 uniform, 1 by axes),
// "factors" (X, Y, Z and the uniform factor, in that order), "copySolids" (keep the source).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::scale {

inline constexpr unsigned kind = 2192;
inline constexpr unsigned objectType = 137; // "RangingOperation"

struct Parameters
{
    RefList objects;
    MbPlacement3D placement;
    std::int64_t scaleType = 0;
    NumberList factors = {1.0, 1.0, 1.0, 1.0};
    bool copySolids = false;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type, or when
// there are not four factors.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::scale
