#pragma once
// An object filter: decides for one found object (with the component that holds it and the
// component in whose context it was found) whether a pick may find it.
#include "partmodel3d/CompTrObject.h"

class FilterAbs
{
public:
    virtual ~FilterAbs() = default;

    // Back to letting every object pass.
    virtual void Reset() = 0;
    virtual bool FilterObject3D(const CompTrObject<IfSomething>& foundObj) const = 0;
};
