#pragma once
// What the instance operations share. Not for callers outside modelctl3d.
#include <functional>
#include <vector>

#include "basekit/SPtr.h"
#include "modelctl3d/ModelAction.h"

class IfAssmComponent;
class IfComponent;
class PartObject;

namespace controller::instance::detail {

// An action over the model of the assembly whose part lists the instance; its work gets the
// instance object and the assembly's component. 0 when no part lists it when the action runs.
ModelActionPtr MakeListedAction(IfAssmComponent& instance,
                                std::function<int(PartObject&, IfComponent&)> work);

// The instance objects behind the instances when the assembly's part lists every one of them.
bool HoldListed(IfComponent& assembly, const std::vector<IfAssmComponent*>& instances,
                std::vector<SPtr<PartObject>>& objects);

} // namespace controller::instance::detail
