#pragma once
// The 3D main-function base: the host's main function with a hook through which a new
// sub-process takes over parameter values from the process it replaces.
#include "cmdengine/PrMasterProcess.h"

class ApD3MainFunction : public ApMainFunction
{
public:
    ApD3MainFunction(PrProcess* parent, unsigned id, PPrState* states)
        : ApMainFunction(parent, id, states, false)
    {
    }
    ApD3MainFunction(PrManager* manager, unsigned id, PPrState* states)
        : ApMainFunction(manager, id, states, false)
    {
    }

    ResourceModuleHandle GetModule() const override = 0;
    // Lets the new sub-process take over values; nothing passes by default.
    virtual void ParameterPassingBetweenProcesses(PrProcess*) {}
};
