#pragma once
// The tool of a set of holes: one half section turned about each hole's axis, all holes one
// body (so that one cut makes them all).
//
// The section lies in the plane of the hole's axis: x is the distance from the axis, y the
// height along it, 0 on the face the hole starts from and negative into the body. Its points
// run from the axis at the top out and down and back to the axis; the last segment is an arc
// about `bottomCentre` when one is given (a spherical bottom), else straight.
//
// Names (MbNameMaker): a face turned from segment k (from 0) of the hole at position p (from
// 0) is named with the generator 256 p + k + 1 and the role lateralFace, so the names do not
// depend on the sizes.
//
// rt_ParameterError: a section of fewer than three points, a point off the axis' side (x < 0) or outside
// the model extent, the first or the last point off the axis, no position, or a position that
// is no placement of the model extent. rt_Error: the kernel cannot make it.
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <optional>
#include <vector>

struct MbHoleSection
{
    std::vector<MbCartPoint> points;
    std::optional<MbCartPoint> bottomCentre;
};

struct MbHolePosition
{
    MbHoleSection section;
    MbPlacement3D placement; // its origin on the face, its Z axis out of the body
};

// On failure the result is reset.
MbResultType HoleSolid(const std::vector<MbHolePosition>& holes, const MbSNameMaker& names,
                       SPtr<MbSolid>& result);
