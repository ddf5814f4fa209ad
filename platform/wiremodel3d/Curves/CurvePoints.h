#pragma once
// The points a curve object is drawn through: point definitions under "point1.", "point2."...,
// measured in the curve's own coordinate system (its "placement", the part's by default), and
// evaluated into the part's coordinates.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ParamRecord.h"

#include <string>
#include <vector>

class IfComponent;

namespace model::curve {

std::string PointPrefix(std::size_t index); // "point1." for index 0
MbPlacement3D PlacementOf(const ParamRecord& record);

// The first `count` points; the code of the first that is missing (NotDefined), of a kind not
// built (NotSupported) or that does not evaluate.
unsigned EvaluatePoints(const ParamRecord& record, const IfComponent* owner, std::size_t count,
                        std::vector<MbCartPoint3D>& points);

} // namespace model::curve
