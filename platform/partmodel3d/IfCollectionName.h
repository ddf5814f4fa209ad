#pragma once
// Interface 2184: a component's simplified-assembly state. The editor asks it three things: the
// component's kind (its load type: an instance's component answers the instance's, a document's
// own component is loaded), whether components inside it are to be loaded before it is written
// (an instance at any depth whose load type is a not-loaded one), and the collection its views
// show alone (none when empty: the view's own then holds).
#include <string>

#include "basekit/IfSomething.h"
#include "partmodel3d/SALoadType.h"

class IfComponent;

class IfCollectionName : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2184;
    virtual std::wstring GetCollectionName() const = 0;
    virtual SALoadType GetLoadType() const { return saLoaded; }
    virtual bool HasComponentsToLoad() const { return false; }
};

// Whether an instance at any depth below the component has a not-loaded load type.
bool HasComponentsToLoad(const IfComponent& component);
