#pragma once
// The 3D main-function base: the host's main function with a hook through which a new
// sub-process takes over parameter values that the previous process of its group left.
#include "cmdengine/PrMasterProcess.h"
#include "cmdframe3d/Utilities/Selection/ParameterPassing.h"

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
    virtual void ParameterPassingBetweenProcesses(PrProcess* process, IAdditionalCopyProc* copy)
    {
        ParameterPassingBetweenProcesses3D(process, GetPrManager(), copy);
    }
};
