#pragma once
// A reference from one object's record to another model object: the object's name and type,
// and the path of the component that holds it, counted from the component of the referring
// object (empty: the same component). References survive rebuilds, copies and files because
// they never hold pointers.
#include "geomix/ComponentPath.h"
#include "geomix/MbName.h"
#include "partmodel3d/ObjectKinds.h"

struct ObjectRef
{
    MbName name;
    unsigned objType = otype::Unknown;
    ComponentPath path;

    bool operator==(const ObjectRef& other) const = default;
};
