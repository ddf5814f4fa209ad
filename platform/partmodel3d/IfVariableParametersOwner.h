#pragma once
// An object whose parameters may be bound to variables. Its parameters are reached through the
// commands that edit them; nothing here asks them yet.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfVariableParametersOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfVariableParametersOwner;
};
