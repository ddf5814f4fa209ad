#pragma once
// The fillet kind of part object (registrar key 2058, IfFilletOperation): edges of the part's
// body rounded. Its edges interface (2057) is the "objects" and "tangent" keys.
//
// Keys: "objects" (edges, or faces standing for all their edges: BodyItems.h); "tangent"
// (carry on along tangent edges); "method" (FilletMethod); "radius" (the first radius of the
// two-radii method), "radius2", "coefficient", "chord"; the flags "keepEdge", "autoEdge",
// "cornerEveningUp", "cornerDetour" (true: the corners are detoured; one meaning for every
// reader and writer); "radiusPoints" (optional: the variable radius's points, u and r each, u
// from 0 at an edge's start to 1 at its end, rising; every edge takes that law).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::fillet {

inline constexpr unsigned kind = 2058;
inline constexpr unsigned objectType = 28; // "FilletOperation"
inline constexpr unsigned edgesInterface = 2057;

enum class FilletMethod : std::int64_t {
    constantRadius = 0,
    twoRadii = 1,
    coefficient = 2,
    chord = 3,
    variableRadius = 4,
};

struct Parameters
{
    RefList objects;
    bool tangent = true;
    FilletMethod method = FilletMethod::constantRadius;
    double radius = 5.0;
    double radius2 = 5.0;
    double coefficient = 0.5;
    double chord = 5.0;
    bool keepEdge = false;
    bool autoEdge = false;
    bool cornerEveningUp = false;
    bool cornerDetour = false;
    NumberList radiusPoints;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::fillet
