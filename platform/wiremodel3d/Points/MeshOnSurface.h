#pragma once
// A mesh of points around a centre on a face (the array on a surface with "method" 2): the
// centre is the foot on the face of the point object "centreRef", or the face's point at
// "centreU" and "centreV" percent of its bounds; the mesh lies in the face's tangent plane
// there (axis 1 along the face's u direction, or the part's X turned into the plane for a
// centre by object; axis 2 the normal across it), each point dropped onto the face (its nearest
// point; those off the face are left out), ring by ring until a whole ring misses the face:
// "meshType" 0 rectangular along the two axes turned by "turnAngle" degrees, "step1" and
// "step2" apart; 1 rectangular along the face's u and v directions, "stepU" and "stepV" apart;
// 2 circular, "rayCount" rays "radialStep" apart, the first at "turnAngle"; 3 hexagonal,
// "hexStep" apart, turned by "turnAngle".
//
// Faults: no centre (NotDefined), a centre object not found (MissingReference), a centre off the
// face (NoIntersection), a step or ray count not above 0 (BadSize), a value not finite
// (NotFinite), an unknown type (BadRecord), more than maxPoints (BadSize).
#include "datummodel3d/ModelObjects.h"
#include "geomix/MbCartPoint3D.h"
#include "partmodel3d/ParamRecord.h"

#include <vector>

class IfComponent;

namespace model::points {

unsigned MeshOnFace(const ParamRecord& record, const datum::LocatedFace& face,
                    const IfComponent& owner, std::vector<MbCartPoint3D>& points);

} // namespace model::points
