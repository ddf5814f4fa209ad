#pragma once
// The aggregate kind of part object (registrar key 2090, IfAggregateOperation): one body of
// the part's united with, cut by or intersected with others of its bodies.
//
// Keys: "base" (the base body, by a face of it: BodyItems.h), "modifying" (the modifying
// bodies, each by a face of it, in order), "resultKind" (1 union, -1 the base less the others,
// -2 what they share), "keepBase", "keepModifying" (whether those bodies stay beside the
// result, as they were: the result's faces are then named as a copy's).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::aggregate {

inline constexpr unsigned kind = 2090;
inline constexpr unsigned objectType = 107; // "AggregateOperation"

struct Parameters
{
    RefList base;
    RefList modifying;
    std::int64_t resultKind = 1;
    bool keepBase = false;
    bool keepModifying = false;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::aggregate
