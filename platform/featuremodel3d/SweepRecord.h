#pragma once
// The sweep kind of part object (registrar key 2055, IfEvolutionOperation): a sketch moved
// along a path, joined to the part's body or cut from it; and the pipe kind (2438,
// PipeOperation): a ring or a disc moved along a path.
//
// Sweep keys: "profiles" (the sketch), "path" (PathInputs.h), "operationResult" (the one
// boolean result, 2324: 0 join, 1 new body, 2 cut, 3 common), "shiftType" (how the sketch
// turns: 0 keeping its angle to the path, 1 parallel to itself, 2 with the path's Frenet
// frame), "bySurfaceNormal" (the sketch turns with the normal of the body's faces along the
// path, which must then be edges of the body: MissingReference otherwise), "closedShell".
// Pipe keys: "path", "operationResult", "outerDiameter", "innerDiameter" (0: a solid rod).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::sweep {

inline constexpr unsigned kind = 2055;
inline constexpr unsigned baseType = 16; // "BaseEvolution", a new body
inline constexpr unsigned bossType = 21; // "BossEvolution"
inline constexpr unsigned cutType = 25;  // "CutEvolution"
// The swept surface (2417): the same record, the sketch's outlines swept into an open sheet put
// beside the part's body as a body of its own, whatever "operationResult" says.
inline constexpr unsigned surfaceKind = 2417;
inline constexpr unsigned surfaceType = 74; // "EvolutionSurface"

struct Parameters
{
    RefList profiles;
    RefList path;
    std::int64_t operationResult = 0;
    std::int64_t shiftType = 0;
    bool bySurfaceNormal = false;
    bool closedShell = false;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::sweep

namespace model::pipe {

inline constexpr unsigned kind = 2438;
inline constexpr unsigned objectType = 321; // "PipeOperation"

struct Parameters
{
    RefList path;
    std::int64_t operationResult = 0;
    double outerDiameter = 10.0;
    double innerDiameter = 0.0;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::pipe
