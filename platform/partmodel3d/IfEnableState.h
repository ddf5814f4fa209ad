#pragma once
// State queries of an object by number. Query 2 asks whether the object is enabled (a disabled
// object stays in the part but is not built); unknown queries answer false.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfEnableState : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfEnableState;
    static constexpr int queryEnabled = 2;

    virtual bool GetState(int query) const = 0;
};
