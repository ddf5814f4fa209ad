// What runs in a 3D window, as the window and its editor ask.
#include "cmdengine/PrManager.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/ProcessIds.h"

namespace {

bool CountsAsActive(unsigned id)
{
    return IsServiceProcessId(id) || IsActiveProcessCommandId(id);
}

bool IsActiveNonTransparent(PrProcess* process, void*)
{
    return !IsTransparentProcessId(process->GetId()) && CountsAsActive(process->GetId());
}

} // namespace

bool D3Window::IsActiveProcess() const
{
    const PrProcess* top = m_prManager ? m_prManager->GetActiveProcess() : nullptr;
    return top && CountsAsActive(top->GetId());
}

bool D3Window::ActiveProcessIsValid() const
{
    const PrProcess* top = m_prManager ? m_prManager->GetActiveProcess() : nullptr;
    if (!top)
        return false;
    if (!IsTransparentProcessId(top->GetId()))
        return IsActiveProcess();
    return m_prManager->GetCount() > 1 && m_prManager->FirstThat(IsActiveNonTransparent);
}

PrProcess* D3Window::GetActiveValidProcess() const
{
    PrProcess* top = m_prManager ? m_prManager->GetActiveProcess() : nullptr;
    if (!top)
        return nullptr;
    if (!IsTransparentProcessId(top->GetId()) || m_prManager->GetCount() == 1)
        return top;
    return m_prManager->FirstThat(IsActiveNonTransparent);
}

PrProcess* D3Window::GetActiveSelectionProc() const
{
    if (!m_prManager)
        return nullptr;
    PrProcess* found = m_prManager->FirstThat([](PrProcess* process, void*) {
        const unsigned id = process ? process->GetId() : 0;
        return process && (id < 62338 || id > 62341) && CountsAsActive(id);
    });
    return found ? found : m_prManager->GetDefaultProcess();
}
