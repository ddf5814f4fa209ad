#pragma once
// Cutting an edge where other edges cross it, for picks of an edge's piece: the edge, placed in a
// common system by a matrix, is cut at the points inside it where an edge of the placed bodies
// meets it (ends where edges merely meet at a vertex do not cut), and the piece between two
// neighbouring cuts (or a cut and an end) that lies nearest to a line is kept.
//
// Matrices are rigid placements into the common system (points as rows, as MbMatrix3D).
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

struct MbPlacedSolid
{
    const MbSolid* solid = nullptr;
    MbMatrix3D placement;
};

struct MbEdgePiece
{
    bool cut = false;                // false: nothing crosses the edge, the piece is all of it
    SPtr<const MbCurve3D> curve;     // the piece, in the common system
    double tMin = 0.0;               // its range on the edge's own curve
    double tMax = 0.0;
};

// `edge` must be an edge of `body`; `others` may list the body again at other placements. A direction without length answers rt_ParameterError.
MbResultType CutEdgePiece(const MbSolid& body, const MbCurveEdge& edge, const MbMatrix3D& placement,
                          const std::vector<MbPlacedSolid>& others, const MbCartPoint3D& origin,
                          const MbVector3D& direction, MbEdgePiece& piece);
