#pragma once
// The split kind of part object (registrar key 2354, ISplitSolidOperation): the part's body
// split into pieces by planes; and the cut kind (2325): the part of the body on one side of its
// planes kept.
//
// Split keys: "objects" (the splitting objects, PlaneInputs.h, in list order). Cut keys:
// "objects" (the cutting planes: what lies on the kept side of every one stays), "direction"
// (false: what lies behind each plane is kept, true: what lies in front), "cutMethod" (kept as
// given).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::split {

inline constexpr unsigned kind = 2354;
inline constexpr unsigned objectType = 263; // "SplitSolidOp"

struct Parameters
{
    RefList objects;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::split

namespace model::cut {

inline constexpr unsigned kind = 2325;
inline constexpr unsigned objectType = 240; // "CutOperation"

struct Parameters
{
    RefList objects;
    bool direction = false;
    std::int64_t cutMethod = 1;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::cut
