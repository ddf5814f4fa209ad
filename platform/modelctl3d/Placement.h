#pragma once
// Placing assembly instances. Set returns a ModelAction (ModelAction.h) that refuses a
// placement that is not a right-handed orthonormal frame inside the model extent, offers
// D3NotifySetInstancePlacement (the component the instance inserts) for veto and moves the
// instance. No mate is solved: the assembly's mate group measures its mates again from the new
// places when it next solves.
#include <vector>

#include "geomix/MbPlacement3D.h"
#include "modelctl3d/ModelAction.h"

class IfAssmComponent;
class IfComponent;

namespace controller::instance::placement {

ModelActionPtr Set(IfAssmComponent& instance, const MbPlacement3D& placement);

// Several instances of one assembly at once, in one notified step (the pairs as given; an
// instance of another assembly, or a bad placement, refuses all).
ModelActionPtr Set(const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places);

// The places a solve of the assembly's mates gives: instances of the assembly and of the
// sources of its flexible sub-assemblies, one notified step per part listing them (in the order
// first met), each notified as the component showing the instance in the assembly's tree and
// told to the assembly's subscribers too. Refused, with nothing changed, for a missing instance
// or a placement Set refuses; a veto of a later step leaves the earlier ones done.
ModelActionPtr SetThrough(IfComponent& assembly,
                          const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places);

// Whether the placement is one an instance may take: a right-handed orthonormal frame whose
// origin lies in the model extent.
bool IsValid(const MbPlacement3D& placement);

} // namespace controller::instance::placement
