#pragma once
// The smooth edges of a component's body as the component last computed them
// (IfComponent::CalcSmoothEdges). The record holds the body, so its edges stay valid as long as
// somebody holds the record, also after the part is rebuilt.
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/topology/MbSolid.h"

namespace model {

struct SmoothEdges
{
    SPtr<const MbSolid> body;              // null: the component had no body
    std::vector<const MbCurveEdge*> edges; // edges of body, in its edge order
};

} // namespace model
