// The manager's walks over its running processes and its views.
#include "cmdengine/PrManager.h"

#include <algorithm>

void PrManager::StopAllProcessImp(unsigned mainId, const std::vector<unsigned>& spared)
{
    const auto main = std::find_if(m_running.begin(), m_running.end(),
                                   [mainId](const Entry& e) { return e.process->GetId() == mainId; });
    std::vector<PrProcess*> above;
    for (auto it = main == m_running.end() ? m_running.begin() : main + 1; it != m_running.end();
         ++it)
        above.push_back(it->process);
    // Stop hooks may stop others: each is stopped only while it still runs.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (std::find(spared.begin(), spared.end(), (*it)->GetId()) == spared.end() &&
            IsRunning(**it))
            StopProcess(**it);
}

PrProcess* PrManager::FirstThat(const std::function<bool(PrProcess*, void*)>& test,
                                void* data) const
{
    for (const Entry& entry : m_running)
        if (test(entry.process, data))
            return entry.process;
    return nullptr;
}

PrProcess* PrManager::GetUpperDefaultProcess() const
{
    const unsigned id = GetDefaultProcessId();
    for (auto entry = m_running.rbegin(); entry != m_running.rend(); ++entry)
        if (entry->process->GetId() == id)
            return entry->process;
    return m_defaultProcess;
}

void PrManager::SetTopMessageText()
{
    const PrProcess* shown = m_running.empty() ? m_defaultProcess : m_running.back().process;
    m_topMessage = shown ? shown->GetMessageText() : TResId();
}

void PrManager::ModelChanged()
{
    const std::vector<Entry> running = m_running;
    for (const Entry& entry : running)
        if (IsRunning(*entry.process))
            entry.process->ModelChanged();
    if (m_defaultProcess)
        m_defaultProcess->ModelChanged();
}

int PrManager::BroadcastDispatchMessageToProcess(unsigned message, unsigned long wParam, long lParam)
{
    int handled = 0;
    const std::vector<Entry> running = m_running;
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        long result = 0;
        if (IsRunning(*it->process) && it->process->OnWndMsg(message, wParam, lParam, &result))
            ++handled;
    }
    long result = 0;
    if (m_defaultProcess && m_defaultProcess->OnWndMsg(message, wParam, lParam, &result))
        ++handled;
    return handled;
}

void PrManager::OpenView(unsigned id, ItChildClient* window)
{
    OpenView(id);
    FindView(id)->window = window;
}

ItChildClient* PrManager::GetView(int index) const
{
    return index >= 0 && index < static_cast<int>(m_views.size()) ? m_views[index].window
                                                                   : nullptr;
}

int PrManager::GetActiveViewIndex() const
{
    for (std::size_t i = 0; i < m_views.size(); ++i)
        if (m_views[i].id == m_currentView)
            return static_cast<int>(i);
    return -1;
}
