#pragma once
// Giving a component its own hatch (an instance's, shown in place of its part's material hatch;
// none: the part's again). Returns a ModelAction (ModelAction.h): running it announces
// D3NotifyChangeProperties of the component itself, to the edit component's model when that is
// another component's (as controller::properties::Set does), so the history records the hatch
// with the component's own properties; it answers 1, and announces nothing when the component
// has that hatch already. 0 for a component without a mass-inertia store.
#include <optional>

#include "draw3d/GrHatchNumbData.h"
#include "modelctl3d/ModelAction.h"

class IfComponent;

namespace controller::properties {

ModelActionPtr SetOwnHatch(IfComponent& editComponent, IfComponent& component,
                           std::optional<GrHatchNumbData> hatch);

} // namespace controller::properties
