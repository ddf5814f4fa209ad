#pragma once
// The path of a sweep or a pipe (PathData): references in their order, each to a sketch before
// the operation (its segments chained, sketch::MakePath), a curve object before it (IfAnyCurve:
// a segment, an arc, a contour of them) or an edge of the part's body before it, by name
// (BodyItems.h).
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/ParamRecord.h"

#include <vector>

class PartObject;
class PartRebuildResult;
class MbSolid;

namespace model::operation {

// The curves of the path; builderr::BadRecord for no reference, builderr::MissingReference for
// one that is none of these (`body` may be null), or a curve object without a curve yet; a
// sketch's own code when its segments make no path.
unsigned GetPath(const PartObject& operation, const PartRebuildResult& part, const MbSolid* body,
                 const RefList& path, std::vector<SPtr<const MbCurve3D>>& curves);

} // namespace model::operation
