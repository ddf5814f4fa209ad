#pragma once
// Controller operations on the mates of an assembly (MtMateGroup.h). Each returns a ModelAction
// (ModelAction.h) over the assembly's model.
//
// Prepare makes a mate the group's temporary mate and solves the group with it: the instances
// that the solve moves are placed as controller::instance::placement::Set places them (one
// D3NotifySetInstancePlacement each). The places before the first Prepare are kept for Cancel.
// The solve's result is the group's GetTempMateError. Prepare answers 0, moving nothing, when
// the component is no assembly's own, a reference cannot be found, both references lie in one
// component, the type is not supported (5) or does not take the references' kinds (3), or the
// mates cannot all hold (2, 4, 3016); a gear (9) is checked but moves nothing.
//
// Confirm adds the temporary mate to the assembly's part when it is not listed yet
// (controller::feature::Add, D3NotifyAddFeatures) and ends the preparation; Cancel puts back the
// kept places of the instances that moved since and ends it. Both answer 0 without a prepared
// mate.
#include "modelctl3d/ModelAction.h"

class IfAssmComponent;
class IfComponent;
class PartObject;

namespace controller::mate {

ModelActionPtr Prepare(IfComponent* assembly, PartObject& mate, IfAssmComponent* moving, bool);
ModelActionPtr Confirm(IfComponent* assembly);
ModelActionPtr Cancel(IfComponent* assembly);

} // namespace controller::mate

namespace controller::placement {

// Solves the assembly's mates from the places the instances have now and places those that
// move; 1 when the mates hold (also when nothing moved), 0 with nothing moved otherwise.
ModelActionPtr RepositionByMates(IfComponent& assembly);

} // namespace controller::placement
