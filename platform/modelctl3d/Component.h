#pragma once
// Controller operations on a component as a whole: the placement matrix of the embodiment it
// shows and the dismantle parameters of an assembly. Each returns a ModelAction (ModelAction.h);
// running it offers the change for veto, notifies it and answers 1, or answers 0 and changes
// nothing. Both are kept in memory only (the document file does not keep them).
#include "geomix/MbMatrix3D.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/DismantleParams.h"

class IfComponent;

namespace controller::component {

// Gives the embodiment the component shows (its own, or an instance's source's) this placement
// matrix, notified as D3NotifySetComponentPlacement with the component, also when the matrix
// is the present one; an instance's component tells the assembly at the top of its tree too, as
// controller::variables::Set does. Refused for a singular matrix or one with an element that is
// not finite.
ModelActionPtr SetPlacement(IfComponent& component, const MbMatrix3D& matrix);

// Gives the assembly (the top component of an assembly document) these dismantle parameters,
// notified as D3NotifyChangeDismantleParams with the assembly and the parameters it had.
// Refused for any other component and for parameters naming an instance the assembly does not
// list (RestoreReferences binds kept parameters first).
ModelActionPtr SetDismantleParams(IfComponent& assembly, DismantleComponentsParameters params);

} // namespace controller::component
