#pragma once
// Components that come from a library of parts: such a component's objects are edited through
// the component that owns it.
#include "partmodel3d/CompTrObject.h"

// Whether the handle's component comes from a library; when it does, the handle is made to
// carry the owner component in its place. No component comes from a library yet (the model
// inserts no library parts), so the answer is false and the handle stays as it is.
inline bool IsOwnerComponentFromLibrary(CompTrObject<IfSomething>&)
{
    return false;
}
