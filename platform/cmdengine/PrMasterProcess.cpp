#include "cmdengine/PrMasterProcess.h"

#include "cmdengine/PrManager.h"

#include <algorithm>

void PrMasterProcess::CreateMasterProcessParams(unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        auto param = std::make_unique<PrMasterProcessParam>(i);
        m_masterParams.push_back(param.get());
        AddParam(std::move(param));
    }
}

PrMasterProcessParam* PrMasterProcess::GetMasterParam(unsigned index) const
{
    return index < m_masterParams.size() ? m_masterParams[index] : nullptr;
}

PrProcess* PrMasterProcess::GetCurrentProcess(int* index) const
{
    const int current = GetCurrentParamIndex();
    if (index)
        *index = current;
    const PrMasterProcessParam* param = current >= 0 ? GetMasterParam(current) : nullptr;
    return param ? param->GetProcess() : nullptr;
}

unsigned PrMasterProcess::EventForChildStop(unsigned)
{
    return static_cast<unsigned>(-1);
}

bool PrMasterProcess::ForeignChangeState(unsigned)
{
    return true;
}

void PrMasterProcess::ChildReadyToStop(unsigned id)
{
    GoForChild(id);
}

void PrMasterProcess::ChildConfirmToStop(unsigned id)
{
    if (!m_stoppingOwn)
        GoForChild(id);
}

void PrMasterProcess::GoForChild(unsigned event)
{
    // Asked while the stopped sub-process is still the current one.
    const int state = static_cast<int>(EventForChildStop(event));
    for (PrMasterProcessParam* param : m_masterParams)
        if (param->GetProcess() && param->GetProcess()->IsStopped())
            param->Forget();
    if (state != -1 && !IsStopped())
        ProcessState(state);
}

bool PrMasterProcess::StopSubProcess(PrProcess& process)
{
    PrManager* manager = GetPrManager();
    if (!manager || process.GetParent() != this)
        return false;
    const bool own = std::exchange(m_stoppingOwn, true);
    const bool stopped = manager->StopProcess(process);
    m_stoppingOwn = own;
    return stopped;
}

void PrMasterProcess::StopRunningSubProcesses(const PrProcess* keep)
{
    for (PrMasterProcessParam* param : m_masterParams) {
        PrProcess* process = param->GetProcess();
        if (process && process != keep && GetPrManager() && GetPrManager()->IsRunning(*process))
            StopSubProcess(*process);
    }
}

void PrMasterProcess::OnStopRow()
{
    StopRunningSubProcesses(nullptr);
    for (PrMasterProcessParam* param : m_masterParams)
        param->SetState(prePlain);
    SetCurrentParamIndex(-1);
}

void PrMasterProcess::OnStateEntered(const PPrState::Row& row)
{
    if (row.type != pst_SubProcess)
        return;
    const auto active = std::find_if(m_masterParams.begin(), m_masterParams.end(),
                                     [](const PrParam* p) { return p->GetState() == preActive; });
    const int index =
        active == m_masterParams.end() ? -1 : static_cast<int>(active - m_masterParams.begin());
    SetCurrentParamIndex(index);
    PrProcess* process = index >= 0 ? (*active)->GetProcess() : nullptr;
    const bool abortPrevious = std::exchange(m_abortStopPrev, -1) == index && index >= 0;
    if (!process || !GetPrManager() || GetPrManager()->IsRunning(*process))
        return;
    if (abortPrevious)
        StopRunningSubProcesses(process);
    GetPrManager()->Run(process, (*active)->ReleaseOwnership());
}

void PrMasterProcess::OnChildStopped(PrProcess& child)
{
    for (PrMasterProcessParam* param : m_masterParams) {
        if (param->GetProcess() == &child) {
            param->Forget();
            param->SetState(prePlain); // no longer the running sub-process
        }
    }
}

void ApMainFunction::ChildConfirmToStop(unsigned id)
{
    PrMainProcess::ChildConfirmToStop(id);
    if (m_stopWithChild && !IsStopped() && !GetCurrentProcess(nullptr) && GetPrManager())
        GetPrManager()->StopProcess(*this);
}
