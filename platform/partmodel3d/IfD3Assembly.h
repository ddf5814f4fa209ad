#pragma once
// A component that is an assembly: one whose part may list instances (IfAssmComponent). The top
// components of assembly documents answer it, and so do the components that instances of
// assembly documents insert.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfComponent;

class IfD3Assembly : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfD3Assembly;

    // The component that is the assembly.
    virtual IfComponent* GetAssemblyComponent() const = 0;
    // Whether the assembly is shown dismantled (exploded): its objects are then not edited.
    virtual bool IsDismantled() const = 0;
};
