#pragma once
// References by name to model objects, as collections and reference containers keep them: the
// path of the object's component below a context component, the object's name and its type (a
// face, edge or vertex of the part's body by its name on the body). They hold no pointers, so a
// reference finds its object again after a rebuild has replaced it.
#include <optional>

#include "partmodel3d/CollectionCopyGeometry.h"
#include "partmodel3d/CompTrObject.h"

// The reference of an object seen through its context (editComponent, else its component); none
// when the object is no named object and no item of the part's body, or its component does not
// lie at or below the context in one component tree.
std::optional<CollectionMember> MakeCollectionMember(const CompTrObject<IfSomething>& object);

// The object the reference names, seen from `owner`; empty when its component or the object is
// not found.
CompWrObject<IfSomething> FindCollectionMember(IfComponent& owner, const CollectionMember& member);
