#pragma once
// Turns a profile's region faces into thin-wall bands (MbThinWall), one along each outline of a
// region (its outer contour, then each hole's, the outside of a hole's outline lying in the
// hole), keeping the simple names of the segments on the band's edges: the first thickness's
// side after their segment, the second's after it plus MbThinWall::innerName.
#include "geomix/MbResultType.h"
#include "geomix/occt/ProfileFaces.h"

namespace geomix::occt {

// rt_ParameterError: a thickness that is negative, not finite or beyond the model extent, both
// 0, a wall that closes the region up (an inner offset with no outline left) or bands of one
// region that meet. rt_Error: the kernel cannot offset the outline.
MbResultType MakeThinWall(const MbThinWall& thin, ProfileFaces& section);

} // namespace geomix::occt
