#pragma once
// The outline (silhouette) edges of a face as seen along a direction: where the face turns away
// from the viewer (the two side lines of a cylinder seen across its axis). A planar face seen
// face-on has none.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// `face` must be a face of `body`. The curves lie on the face, in the body's coordinates.
// A direction without length answers rt_ParameterError. The math version is passed through for
// callers that choose one; all versions compute alike here.
MbResultType CreateOutlineEdges(const MbSolid& body, const MbFace& face,
                                const MbVector3D& direction, unsigned mathVersion,
                                std::vector<SPtr<const MbCurve3D>>& outlines);
