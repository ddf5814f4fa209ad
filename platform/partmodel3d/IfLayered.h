#pragma once
// The layer an object lies on; noLayer when it lies on none.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfLayered : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfLayered;
    static constexpr unsigned noLayer = 0xFFFFFFFF;

    virtual unsigned GetLayer() const = 0;
};
