#pragma once
// The thin wall of the sketched kinds (ThinParameters: extrusion, revolution, loft, sweep):
// the profile's regions replaced by a band along their outlines (geomix MbThinWall).
//
// Keys, all optional (a record without them has no thin wall): "thin.on"; "thin.type" (0 the
// band outside the outline, 1 inside it, 2 both: the first thickness outside and the second
// inside, 3 the middle: half the first on each side); "thin.thickness1", "thin.thickness2".
#include "geomix/operations/MbPlanarProfile.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>

namespace model::operation {

struct ThinParameters
{
    bool on = false;
    std::int64_t type = 0;
    double thickness1 = 1.0;
    double thickness2 = 1.0;
};

void WriteThin(ParamRecord& record, const ThinParameters& thin);

// Whether the record has a thin wall switched on.
bool HasThinWall(const ParamRecord& record);

// Gives the profile the record's thin wall, if it has one switched on; builderr::BadRecord for
// keys of another type or a type out of range.
unsigned ApplyThinWall(const ParamRecord& record, MbPlanarProfile& profile);

} // namespace model::operation
