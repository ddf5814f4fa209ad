#pragma once
// The assembly side of components as the editors use it: the top component taken as an
// assembly (Assembly3D: its in-place, simplified and dismantled state), the components whose
// sources changed since their assembly last took them in, and the switch of the dismantled view.
#include <set>

#include "partmodel3d/Component.h"

class IfD3Assembly;

using Assembly3D = model::Component;

// The component as an assembly: a top component of a model; null for any other.
Assembly3D* AsAssembly3D(IfComponent* component);

namespace model {

// The components below top (at any depth) whose source changed since the assembly took it in:
// its model changed, or the instance shows another model.
std::set<IfComponent*> CollectModifiedComponents(IfComponent& top);

// The component and every component below it take in their sources as they are now: what a
// rebuild of the component does.
void TakeInSources(IfComponent& component);

namespace editor::utils {
// Switches the assembly's dismantled view off; nothing for null or a component that is no top.
void ForciblyDismantleOff(IfD3Assembly* assembly);
} // namespace editor::utils

} // namespace model
