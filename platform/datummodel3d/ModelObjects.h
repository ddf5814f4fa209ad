#pragma once
// How reference geometry reaches the objects its records name: references made from picked
// objects, objects found from a component (through the component path, with the placements of
// the instances on the way), and what they are as geometry (a point, a box).
#include "geomix/MbCube.h"
#include "geomix/MbMatrix3D.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ObjectRef.h"

#include <optional>

class IfComponent;

namespace model::datum {

// The reference to a picked object as seen from the component `owner` (null: from the top of
// the object's model). A component stands for itself: object type otype::Component and an empty
// name. Nothing for an entry without an object or an object that has no name.
std::optional<ObjectRef> RefOf(const CompTrObject<IfSomething>& entry, const IfComponent* owner);

struct Located
{
    IfSomething* object = nullptr; // the object, or the component itself for a component
    IfComponent* component = nullptr;
    MbMatrix3D toOwner; // from the component's coordinates into the owner's
};

// The object the reference names, from the component `owner`; nothing when it is not there.
std::optional<Located> Locate(const IfComponent& owner, const ObjectRef& ref);

// Where a point object (or vertex) lies, in the owner's coordinates.
std::optional<MbCartPoint3D> PointOf(const IfComponent& owner, const ObjectRef& ref);

// The box around the object as built, in the owner's coordinates: a component's body (an
// instance's source body at its placement), an object's own geometry or the body it left, a
// point. False when the object is not there or has no geometry yet.
bool AddGabaritOf(const IfComponent& owner, const ObjectRef& ref, MbCube& box);

} // namespace model::datum
