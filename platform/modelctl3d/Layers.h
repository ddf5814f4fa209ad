#pragma once
// Controller operations on the layers of a component's objects. Each returns a ModelAction
// (ModelAction.h); running it offers the change for veto, notifies it and answers 1, or
// answers 0 and changes nothing.
#include <utility>
#include <vector>

#include "modelctl3d/ModelAction.h"

class IfComponent;
class IfLayered;

namespace controller::layers {

// Puts each object on the layer paired with it (IfLayered::noLayer: on none), notified as one
// D3NotifyChangeLayer with the pairs as given. Refused when the list is empty or holds an
// object that is not listed in the component's part.
ModelActionPtr SetObjectsLayer(IfComponent& component,
                               const std::vector<std::pair<IfLayered*, unsigned>>& layers);

} // namespace controller::layers
