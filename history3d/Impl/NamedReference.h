#pragma once
// How undo records keep a model object across rebuilds and undo: by its name and object type,
// never by pointer. An empty reference (no ids, or the single id 0) stands for "no object".
#include "geomix/MbName.h"
#include "partmodel3d/ObjectKinds.h"

class IfComponent;
class IfFeature;
class IfSomething;
class PartObject;
class PartRebuildResult;

namespace undoredo::impl {

struct NamedReference
{
    MbName name;
    unsigned type = otype::Unknown;

    bool IsEmpty() const;
    bool operator==(const NamedReference& other) const = default;
};

// The object's name and type; an empty reference for null or an object without a name.
NamedReference TakeReference(const IfSomething* object);
NamedReference TakeReference(const PartObject* object);

// The object the reference names in the part, found as FindObjectByName finds it; null for an
// empty reference, a missing part or a missing object.
IfFeature* FindReferenced(const NamedReference& reference, PartRebuildResult* part);

// The component's part, null for a null component.
PartRebuildResult* PartOf(IfComponent* component);

} // namespace undoredo::impl
