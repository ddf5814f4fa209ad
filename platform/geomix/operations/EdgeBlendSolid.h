#pragma once
// Rounds or bevels edges of a body. Edges and faces are given by name (MbNameMaker); an edge
// carries on along the edges tangent to it, as the kernel chains them.
//
// Names (MbNameMaker): the faces the operation trims keep theirs; a fillet or chamfer face is
// named [main, hash of its edge's (or corner vertex's) name] with the role blendFace, so the
// names do not depend on the sizes.
//
// rt_ParameterError: a size that is no radius or length of the model extent (NaN, infinite, 0,
// negative, beyond the extent), a radius law of fewer than two points, not from u 0 to 1 rising,
// a chamfer angle outside (0, 90) degrees, no edge, or a name
// that is not an edge of the body (a chamfer's face not one of its edge's). rt_Error: the kernel
// cannot make it (a radius too large for its edges), or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <utility>
#include <vector>

struct MbEdgeFillet
{
    MbName edge;
    // The radius, or with byChord the width of the fillet across its edge: the radius is then
    // c / (2 sin(phi / 2)), phi the angle between the normals of the edge's faces at its middle.
    double value = 0.0;
    bool byChord = false;
    // A variable radius instead of `value`: (u, r) points, u from 0 at the edge's start to 1 at
    // its end, rising, r each a radius; the radius runs smoothly through them.
    std::vector<std::pair<double, double>> radiusLaw;
};

struct MbEdgeChamfer
{
    MbName edge;
    MbName face;      // the face of the edge that distance1 is measured on
    double distance1 = 0.0;
    double distance2 = 0.0;
};

// On failure the result is reset and the origins are empty. Origins: one per piece of the
// result, the body's pieces it came from.
MbResultType FilletSolid(const MbSolid& solid, const std::vector<MbEdgeFillet>& edges,
                         const MbSNameMaker& names, SPtr<MbSolid>& result,
                         std::vector<MbPieceOrigin>& origins);
MbResultType ChamferSolid(const MbSolid& solid, const std::vector<MbEdgeChamfer>& edges,
                          const MbSNameMaker& names, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins);

// The angle in radians between the outward normals of the edge's two faces at its middle;
// false when the name is no edge between two faces of the body.
bool EdgeFacesAngle(const MbSolid& solid, const MbName& edge, double& angle);
