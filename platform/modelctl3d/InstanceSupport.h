#pragma once
// What the instance operations share. Not for callers outside modelctl3d.
#include <functional>

#include "modelctl3d/ModelAction.h"

class IfAssmComponent;
class IfComponent;
class PartObject;

namespace controller::instance::detail {

// An action over the model of the assembly whose part lists the instance; its work gets the
// instance object and the assembly's component. 0 when no part lists it when the action runs.
ModelActionPtr MakeListedAction(IfAssmComponent& instance,
                                std::function<int(PartObject&, IfComponent&)> work);

} // namespace controller::instance::detail
