#pragma once
// The half section of a hole of the record's kind (geomix/operations/HoleSolid.h), drilled
// `depth` deep: the depth reaches the end of the hole's cylinder (of a cone hole, its narrow
// end); a cone or sphere bottom lies below it. Through all and up to a face end flat.
#include "featuremodel3d/HoleRecord.h"
#include "geomix/operations/HoleSolid.h"

namespace model::hole {

// builderr::BadSize for sizes that make no hole (not finite, not positive, a profile not wider
// than the hole or deeper than it, angles outside (0, 180) degrees); builderr::KernelCannot
// for a library hole; builderr::BadRecord for a kind, form or mode out of range.
unsigned MakeSection(const Parameters& parameters, double depth, bool flatBottom,
                     MbHoleSection& section);

} // namespace model::hole
