#pragma once
// A filter of what a drawing or selection pass shows (ComponentDrawContext::AddFilter): whether
// the pass goes into a component, and whether an object is drawn. A pass shows what every filter
// of its context lets through.
#include "partmodel3d/CompTrObject.h"

class IfComponent;

class DrawFilter
{
public:
    virtual ~DrawFilter() = default;

    // Whether the pass goes into the component (draws it and what lies below it).
    virtual bool StartComponentFilter(const IfComponent& component) = 0;
    // Whether the object is drawn.
    virtual bool Pass(const CompTrObject<const IfSomething>& object) const = 0;
};
