#pragma once
// The extrusion kind of part object (registrar key 2054, IfExtrusionOperation) and its record:
// profiles swept along their sketch's normal on one side or both, then united with the part's
// body (a boss) or cut from it. Extrusions answer IfPartOperation, as every operation on the
// part's body does: a pick filter takes the faces they make as faces of a body or a surface.
//
// Keys: "profiles" (references to sketches); "direction" (Direction); "operationKind" (0 boss,
// 2 cut); per side, "side1." and "side2.": "endType" (EndType), "distance1" and "distance2"
// (the depth: end types 0, 1 and 6 use the first, the others the second), "draftValue".
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <cstdint>
#include <optional>

namespace model::extrusion {

inline constexpr unsigned kind = 2054;
inline constexpr unsigned bossType = 19; // "BossExtrusion"
inline constexpr unsigned cutType = 23;  // "CutExtrusion"

enum class OperationKind : std::int64_t { boss = 0, cut = 2 };

// Which sides are swept: forward along the sketch's normal by side 1, reverse against it by
// side 2, both, or both alike about the sketch's plane by side 1 (the middle plane: a blind
// depth is the whole thickness, half on each side; through all goes through on both).
enum class Direction : std::int64_t { forward = 0, reverse = 1, both = 2, middlePlane = 3 };

// How a side ends: at its depth, or through all of the part's body.
enum class EndType : std::int64_t { blind = 0, throughAll = 1 };

struct Side
{
    EndType endType = EndType::blind;
    double depth = 10.0;
    double draftValue = 0.0;
};

struct Parameters
{
    RefList profiles;
    Direction direction = Direction::forward;
    OperationKind operationKind = OperationKind::boss;
    std::array<Side, 2> sides;
};

// The record of the parameters (a side's depth goes into both of its distances).
ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::extrusion
