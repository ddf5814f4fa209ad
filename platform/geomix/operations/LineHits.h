#pragma once
// What a straight line through the model meets of a body: the faces it crosses and the edges
// and vertices that pass within an aperture of it. Pickers cast the line through a pixel along
// the view and rank what it meets by where along the line it lies.
//
// The line is origin + t * direction with a direction of unit length; t grows away from the
// viewer. Parameters and distances are in the body's own coordinates.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/topology/MbSolid.h"

#include <cstdint>
#include <vector>

struct MbLineHit
{
    enum class Kind : std::uint8_t { face, edge, vertex };

    const MbTopologyItem* item = nullptr; // a face, edge or vertex of the body
    Kind kind = Kind::face;
    // Where along the line the item lies: a face from its first crossing to its last, an edge
    // or a vertex at the line's point nearest to it (both the same).
    double nearT = 0.0;
    double farT = 0.0;
    // From the line to the item: 0 for a crossed face.
    double distance = 0.0;
};

// Faces first, then edges, then vertices, each in the body's order. An item not met is not
// listed. A direction without length or a value outside the model extent answers
// rt_ParameterError and lists nothing.
MbResultType LineHits(const MbSolid& solid, const MbCartPoint3D& origin,
                      const MbVector3D& direction, double aperture,
                      std::vector<MbLineHit>& hits);

// Only the faces the line crosses (what a depth image needs).
MbResultType LineFaceHits(const MbSolid& solid, const MbCartPoint3D& origin,
                          const MbVector3D& direction, std::vector<MbLineHit>& hits);

// The point of the body nearest to the line and its parameter on the line; false when the body
// has no faces or the line is unusable.
bool LineNearestPoint(const MbSolid& solid, const MbCartPoint3D& origin,
                      const MbVector3D& direction, MbCartPoint3D& point, double& t);
