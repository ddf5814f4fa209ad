#pragma once
// Turns a profile's region faces into thin-wall bands (MbThinWall), one along each outline of a
// region (its outer contour, then each hole's, the outside of a hole's outline lying in the
// hole), keeping the simple names of the segments on the band's edges: the first thickness's
// side after their segment, the second's after it plus MbThinWall::innerName.
#include "geomix/MbResultType.h"
#include "geomix/occt/ProfileFaces.h"

#include <gp_Pln.hxx>

namespace geomix::occt {

// rt_ParameterError: a thickness that is negative, not finite or beyond the model extent, both
// 0, a wall that closes the region up (an inner offset with no outline left) or bands of one
// region that meet. rt_Error: the kernel cannot offset the outline.
MbResultType MakeThinWall(const MbThinWall& thin, ProfileFaces& section);

// The band along an open wire of the plane (its edges named in section.edgeNames), the
// profile's one face: the first thickness's side on the right of the wire's run about the
// plane's normal (where a counter-clockwise outline has its outside), the second's on its left;
// the ends closed by straight caps named after the end segment plus MbThinWall::startCapName or
// endCapName. Errors as MakeThinWall, and rt_SelfIntersection when the band is no valid face.
MbResultType MakeOpenThinWall(const MbThinWall& thin, const gp_Pln& plane,
                              const TopoDS_Wire& spine, ProfileFaces& section);

} // namespace geomix::occt
