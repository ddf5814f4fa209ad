#pragma once
// A process that hosts sub-processes, one panel parameter (PrMasterProcessParam) per
// sub-process. In its sub-process rows (-5) the parameter whose state the row makes active (2)
// becomes the current one, and the process it holds is run on top of the master: with
// SetAbortStopPrevProcess for that parameter, the master's other running sub-processes are
// stopped first; without it the new one runs above them. The stop row (-2) stops the running
// sub-processes and keeps the master running. A parameter whose sub-process stopped is no longer
// active (0). When a sub-process stops on its own the master
// hears of it (ChildConfirmToStop) and goes to the state EventForChildStop gives, if any.
#include "cmdengine/PrMasterProcessParam.h"
#include "cmdengine/PrWProcessAlias.h"

class PrMasterProcess : public PrWProcessAlias
{
public:
    PrMasterProcess(PrManager* manager, unsigned id, PPrState* states)
        : PrWProcessAlias(manager, id, TResId(), nullptr, states)
    {
    }
    PrMasterProcess(PrProcess* parent, unsigned id, PPrState* states)
        : PrWProcessAlias(parent, id, TResId(), nullptr, states)
    {
    }

    // Makes `count` empty parameters after those the process has.
    void CreateMasterProcessParams(unsigned count);
    PrMasterProcessParam* GetMasterParam(unsigned index) const;
    // The sub-process of the current parameter, with that parameter's index; null when none.
    PrProcess* GetCurrentProcess(int* index) const;
    // The state to go to when a sub-process stops because of `event`; -1 to stay.
    virtual unsigned EventForChildStop(unsigned event);
    // Whether the state may change because of an event from outside.
    virtual bool ForeignChangeState(unsigned event);
    // A sub-process cannot go on (it could not be made): the master goes where
    // EventForChildStop leads for its id.
    void ChildReadyToStop(unsigned id);
    void ChildConfirmToStop(unsigned id) override;
    // Stops one of its sub-processes without hearing of it as of a stop on its own.
    bool StopSubProcess(PrProcess& process);

protected:
    void OnStopRow() override;
    void OnStateEntered(const PPrState::Row& row) override;
    void OnChildStopped(PrProcess& child) override;
    void SetAbortStopPrevProcessIndex(int index) { m_abortStopPrev = index; }

private:
    void GoForChild(unsigned event);
    void StopRunningSubProcesses(const PrProcess* keep);

    std::vector<PrMasterProcessParam*> m_masterParams;
    int m_abortStopPrev = -1;
    bool m_stoppingOwn = false;
};

// A master process that is the main process of a group of commands.
class PrMainProcess : public PrMasterProcess
{
public:
    PrMainProcess(PrProcess* parent, unsigned id, PPrState* states)
        : PrMasterProcess(parent, id, states)
    {
    }
    PrMainProcess(PrManager* manager, unsigned id, PPrState* states)
        : PrMasterProcess(manager, id, states)
    {
    }

    // When the sub-process of parameter `index` starts, the other running ones stop first.
    void SetAbortStopPrevProcess(int index) { SetAbortStopPrevProcessIndex(index); }
};

// The host's main-function process: a main process that, with `stopWithChild`, stops itself
// when its current sub-process stops on its own.
class ApMainFunction : public PrMainProcess
{
public:
    ApMainFunction(PrProcess* parent, unsigned id, PPrState* states, bool stopWithChild)
        : PrMainProcess(parent, id, states), m_stopWithChild(stopWithChild)
    {
    }
    ApMainFunction(PrManager* manager, unsigned id, PPrState* states, bool stopWithChild)
        : PrMainProcess(manager, id, states), m_stopWithChild(stopWithChild)
    {
    }

    void ChildConfirmToStop(unsigned id) override;

private:
    bool m_stopWithChild;
};
