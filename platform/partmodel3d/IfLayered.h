#pragma once
// The layer an object lies on (noLayer when it lies on none), and the object's own visibility and
// projectability states (0-2, as the layer states; 2 for an object shown and projected as its
// layer says, which is all a part object keeps).
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfLayered : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfLayered;
    static constexpr unsigned noLayer = 0xFFFFFFFF;

    virtual unsigned GetLayer() const = 0;
    virtual unsigned GetVisibilityState() const { return 2; }
    virtual unsigned GetProjectabilityState() const { return 2; }
};
