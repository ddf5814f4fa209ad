#pragma once
// Turns a profile's region faces into thin-wall bands (MbThinWall), keeping the simple names of
// the segments on the band's edges: the outer side's edges after their segment, the inner
// side's after it plus MbThinWall::innerName.
#include "geomix/MbResultType.h"
#include "geomix/occt/ProfileFaces.h"

namespace geomix::occt {

// rt_ParameterError: a thickness that is negative, not finite or beyond the model extent, both
// 0, a region with holes, or a wall that closes the region up (an inner offset with no
// outline left). rt_Error: the kernel cannot offset the outline.
MbResultType MakeThinWall(const MbThinWall& thin, ProfileFaces& section);

} // namespace geomix::occt
