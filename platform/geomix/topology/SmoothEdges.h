#pragma once
// The smooth edges of a body: the edges where the faces on their two sides meet tangentially
// (G1 or better), as the blend of a fillet meets its neighbours or a closed face meets itself at
// its seam. Sharp edges, the border edges of a sheet and poles (no length) are not smooth.
// Faces count as tangent when their normals along the edge differ by less than Math::AngleEps.
//
// The body is only read: its shape is shared by every reader and is not annotated.
#include <vector>

class MbCurveEdge;
class MbSolid;

// Fills `edges` (emptied first) with the body's smooth edges, in the body's edge order; they
// live as long as the body. False, with `edges` empty, when the kernel cannot judge an edge.
bool GetSmoothEdges(const MbSolid& solid, std::vector<const MbCurveEdge*>& edges);
