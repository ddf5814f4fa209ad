#include "cmdengine/PrManager.h"

#include <algorithm>

PrManager::~PrManager() = default;

bool PrManager::Run(std::unique_ptr<PrProcess> process)
{
    if (!process || process->GetPrManager() != this)
        return false;
    m_running.push_back(std::move(process));
    return true;
}

PrProcess* PrManager::GetActiveProcess() const
{
    return m_running.empty() ? nullptr : m_running.back().get();
}

bool PrManager::StopProcess(PrProcess& process)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(),
                                    [&](const auto& running) { return running.get() == &process; });
    if (found == m_running.end())
        return false;
    // A Stop hook may itself stop or start processes: the stack is read again after each.
    const auto first = found - m_running.begin();
    while (static_cast<std::ptrdiff_t>(m_running.size()) > first) {
        std::unique_ptr<PrProcess> top = std::move(m_running.back());
        m_running.pop_back();
        top->m_stopped = true;
        PrProcess& stopped = *top;
        m_stopped.push_back(std::move(top));
        stopped.Stop();
    }
    return true;
}

void PrManager::DeleteStopped()
{
    m_stopped.clear();
}
