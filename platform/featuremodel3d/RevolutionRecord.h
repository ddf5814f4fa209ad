#pragma once
// The revolution kind of part object (registrar key 2082) and its record: profiles turned
// about an axis on one side of their sketch's plane or both, then united with the part's body
// (a boss) or cut from it. Revolutions answer IfPartOperation (ExtrusionRecord.h).
//
// Keys: "profiles" (references to sketches); "axis" (reference to an axis object of the
// part, whose placement's Z axis is the line turned about); "direction" (Direction);
// "resultType" (0 boss, 2 cut); per side, "side1." and "side2.": "rotatedType" (0: by angle),
// "angle" (degrees; side 1 turns counter-clockwise about the axis, side 2 the other way).
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <cstdint>
#include <optional>

namespace model::revolution {

inline constexpr unsigned kind = 2082;
inline constexpr unsigned bossType = 20; // "BossRevolve"
inline constexpr unsigned cutType = 24;  // "CutRevolve"

enum class ResultType : std::int64_t { boss = 0, cut = 2 };

// Which sides are turned: side 1, side 2, both, or both alike about the sketch's plane by side
// 1 (the middle plane: its angle is the whole sweep, half on each side).
enum class Direction : std::int64_t { forward = 0, reverse = 1, both = 2, middlePlane = 3 };

enum class RotatedType : std::int64_t { byAngle = 0 };

struct Side
{
    RotatedType rotatedType = RotatedType::byAngle;
    double angle = 360.0;
};

struct Parameters
{
    RefList profiles;
    ObjectRef axis;
    Direction direction = Direction::forward;
    ResultType resultType = ResultType::boss;
    std::array<Side, 2> sides;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::revolution
