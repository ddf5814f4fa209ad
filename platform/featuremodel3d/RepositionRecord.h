#pragma once
// The reposition kind of part object (registrar key 2244): the part's body moved rigidly, its
// placement "placementFrom" brought onto "placementTo", or a moved copy added beside it
// ("copy": the source kept).
//
// Keys: "objects" (the bodies to move; empty: the part's whole body), "placementFrom",
// "placementTo", "copy".
#include "partmodel3d/ParamRecord.h"

#include <optional>

namespace model::reposition {

inline constexpr unsigned kind = 2244;
inline constexpr unsigned objectType = 190; // "BodyReposition"

struct Parameters
{
    RefList objects;
    MbPlacement3D placementFrom;
    MbPlacement3D placementTo;
    bool copy = false;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::reposition
