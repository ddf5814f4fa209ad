#pragma once
// Which object carries the layer of a picked object: a face, edge or vertex, a body, a tree
// branch of a body or an operation are taken to the object whose layer they show; an object
// inside an inserted component to the instance that inserts it at the level of the component.
#include "partmodel3d/CompTrObject.h"

// Whether the object, seen from `component`, can carry a layer; rewrites `object` in place into
// the object that carries it (object, its component and its context). False for every object it
// cannot resolve (the object may be rewritten by then); it never shows a message.
bool CheckLayeredObj(CompTrObject<IfSomething>& object, IfComponent* component);
