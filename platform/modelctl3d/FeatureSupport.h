#pragma once
// What the feature operations share: finding the part and its listed objects, and making an
// action over the component's model. Not for callers outside modelctl3d.
#include <vector>

#include "basekit/SPtr.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::feature::detail {

// The part objects behind the given interfaces, counted, nulls kept.
std::vector<SPtr<PartObject>> Hold(const std::vector<IfFeature*>& features);

// Whether every object is listed in the part (no null among them).
bool AllListed(const PartRebuildResult& part, const std::vector<SPtr<PartObject>>& objects);
bool AnyPredefined(const std::vector<SPtr<PartObject>>& objects);

std::vector<IfFeature*> AsFeatures(const std::vector<SPtr<PartObject>>& objects);

// The smallest list index among the objects (npos for none).
std::size_t FirstIndex(const PartRebuildResult& part, const std::vector<SPtr<PartObject>>& objects);

// Rebuilds from the object at the index; with none there, only restores the part's body at the
// roll-back position, which a rebuild may have let go before the list's end moved back to it.
void RebuildFromIndex(PartRebuildResult& part, std::size_t index);

// An action over the component's model whose work gets the component's part; an action that
// answers 0 when the component has no part.
ModelActionPtr MakeAction(IfComponent& component,
                          std::function<int(IfComponent& component, PartRebuildResult& part)> work);

} // namespace controller::feature::detail
