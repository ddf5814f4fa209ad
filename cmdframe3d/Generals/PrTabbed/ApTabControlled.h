#pragma once
// The base of the sub-processes that run in the tabs of a tabbed main process (ApMainTabbed).
// When the main process leaves a tab it asks the sub-process whether it may be left
// semi-reduced (complete enough) and records the answer in the tab (ProcessTabDataTabState).
//
// Built so far over the engine's process: the semi-reduce bookkeeping. The panel tabs, previews
// and hot points come with the command bases it stands on.
#include "cmdengine/PrProcess.h"

class ApTabControlled : public PrProcess
{
public:
    using PrProcess::PrProcess;

    // Whether the process stands in a reduce row or in its semi-reduced state.
    bool IsSemiReduce() const
    {
        return IsReduce() || (m_semiReducedState != -1 && GetCurrentState() == m_semiReducedState);
    }
    // Makes `candidate` the semi-reduced state (and the next state, with chaining on) unless the
    // process has no parent, or every other tab of a tabbed parent is complete and the process's
    // own object is valid; answers whether it did.
    bool CalcSemiReducedState(int& state, int candidate);
    int GetSemiReducedState() const { return m_semiReducedState; }

    // Whether the object the process builds is valid (it builds without error).
    virtual bool IsValidObject() const = 0;

private:
    int m_semiReducedState = -1;
};
