#pragma once
// The loft kind of part object (registrar key 2083, IfLoftOperation): a body spanned through
// sketches in their order, joined to the part's body or cut from it.
//
// Keys: "profiles" (the sections, sketches in order); "operationResult" (the one boolean
// result, 2324: 0 join, 1 new body, 2 cut, 3 common); "flags" (bit 0 closed, bit 1 the second
// loft flag); "beginType", "endType" (the ends' building types: 0 default, 1 normal to the end
// sketch, 2 along the end's object, 3 cupola); "beginFactor", "endFactor"; "pointSwitch"
// (each section starts at its point, the sections spanned edge by edge from there);
// "sectionPoints" (x, y of each section's point in its sketch's plane); "couplings" (optional:
// per coupling one point x, y per section, in the sections' order, that the body passes
// through together); "axisLine" (at most one reference: the centre line the sections are moved
// along, a path as PathInputs.h reads it); "guides" (guide curves, any number);
// "beginObject", "endObject" (the ends' building objects, at most one each).
#include "featuremodel3d/OperationResult.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::loft {

inline constexpr unsigned kind = 2083;
inline constexpr unsigned baseType = 17; // "BaseLoft", a new body
inline constexpr unsigned bossType = 22; // "BossLoft"
inline constexpr unsigned cutType = 26;  // "CutLoft"
// The lofted surface (2416): the same record, an open sheet of the side faces put beside the
// part's body as a body of its own, whatever "operationResult" says.
inline constexpr unsigned surfaceKind = 2416;
inline constexpr unsigned surfaceType = 76; // "LoftSurface"

using operation::OperationResult;

struct Parameters
{
    RefList profiles;
    OperationResult operationResult = OperationResult::join;
    std::int64_t flags = 0;
    std::int64_t beginType = 0;
    std::int64_t endType = 0;
    double beginFactor = 1.0;
    double endFactor = 1.0;
    bool pointSwitch = false;
    NumberList sectionPoints;
    NumberList couplings;
    RefList axisLine;
    RefList guides;
    RefList beginObject;
    RefList endObject;

    bool IsClosed() const { return (flags & 1) != 0; }
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::loft
