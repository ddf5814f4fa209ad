#pragma once
// The curves, points and meshes of a component as the converter receives them: the component's
// own curve, point and mesh objects and the segments of its sketches, in model order, each with the name
// and layer of its object. The system's datums (axes without ends, the origin) and excluded
// objects are not exported.
#include "geomix/exchange/ModelExchange.h"

#include <vector>

class IfComponent;

namespace converters::utils {
// Kinds 0 (all) and 3 (curves) give curves, 0 and 4 (planar items) sketches, 0 and 5 (points)
// points, 0 and 7 (meshes) the meshes of mesh objects; others nothing.
// With `labels`, each carries the identifier attribute of its object.
void CollectCurveAndPointItems(const IfComponent& component, MbeItemKindRequest kind, bool labels,
                               std::vector<SPtr<MbItem>>& items);
} // namespace converters::utils
