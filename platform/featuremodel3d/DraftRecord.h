#pragma once
// The draft kind of part object (registrar key 2084, the incline operation): faces of the
// part's body tilted by an angle about where they meet a neutral planar face.
//
// Keys: "angle" (degrees; the record's first member), "direction" (false: the faces lean away
// from the neutral face's outward normal, true: towards it), "objects" (the faces), "baseObject"
// (the neutral face: a list of at most one reference).
#include "partmodel3d/ParamRecord.h"

#include <optional>

namespace model::draft {

inline constexpr unsigned kind = 2084;
inline constexpr unsigned objectType = 54; // "DraftOperation"

struct Parameters
{
    double angle = 3.0;
    bool direction = false;
    RefList objects;
    RefList baseObject;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::draft
