#pragma once
// Outline edges of faces as model objects: the silhouette lines of a face seen along a direction,
// each an object of its own (object type 231, a curve painting as an edge) that remembers the
// face it came from. They are made for picks (a sketch draws on what the model shows) and never
// enter the model. Counted; UI thread only.
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbVector3D.h"
#include "partmodel3d/CompTrObject.h"

namespace model {

// The outline edges of the face the handle carries (an object answering IfPartFace), in the
// coordinates of the face's body; none for any other object or when there is none.
std::vector<SPtr<IfSomething>> CreateOutlineEdges(const CompTrObject<IfSomething>& face,
                                                  const MbVector3D& direction,
                                                  unsigned mathVersion);

} // namespace model

// Whether the edge is an outline edge made of that face.
bool IsFaceOwnerOfOutlineEdge(const IfSomething* face, const IfSomething* edge);
