#include "cmdengine/PrManager.h"

#include <algorithm>

PrManager::~PrManager()
{
    StopAll();
    DeleteStopped();
}

bool PrManager::Run(std::unique_ptr<PrProcess> process)
{
    return Run(process.release(), true);
}

bool PrManager::Run(PrProcess* process, bool owned)
{
    if (!process || process->GetPrManager() != this || process->IsStopped() ||
        IsRunning(*process)) {
        if (owned && process && !IsRunning(*process))
            delete process;
        return false;
    }
    // One take per owner: a running take of the same owner stops first (its owner closes what
    // it opened for it); it is never deleted while it runs.
    if (process->IsTakeProcess() && process->GetParent()) {
        const auto running = std::find_if(m_running.begin(), m_running.end(), [&](const Entry& e) {
            return e.process->IsTakeProcess() && e.process->GetParent() == process->GetParent();
        });
        if (running != m_running.end())
            StopProcess(*running->process);
    }
    if (PrProcess* previous = GetActiveProcess(); previous && previous->GetFlags().IsActive()) {
        previous->GetFlags().SetActive(false);
        Trace(PrTraceEntry::deactivate, previous->GetId());
        previous->Deactivate();
    }
    m_running.push_back({process, owned});
    process->GetFlags().SetRunning(true);
    const bool started = process->Run();
    Trace(PrTraceEntry::run, process->GetId(), started ? 1 : 0);
    if (!started) {
        StopProcess(*process);
        return false;
    }
    ActivateTop();
    return true;
}

PrProcess* PrManager::GetActiveProcess() const
{
    return m_running.empty() ? nullptr : m_running.back().process;
}

PrProcess* PrManager::operator[](unsigned index) const
{
    return index < m_running.size() ? m_running[index].process : nullptr;
}

bool PrManager::IsRunning(const PrProcess& process) const
{
    return std::any_of(m_running.begin(), m_running.end(),
                       [&](const Entry& entry) { return entry.process == &process; });
}

bool PrManager::StopProcess(PrProcess& process)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(),
                                    [&](const Entry& entry) { return entry.process == &process; });
    if (found == m_running.end())
        return false;
    // The processes to stop are fixed now: what their Stop hooks start stays.
    std::vector<PrProcess*> stopping;
    for (auto it = found; it != m_running.end(); ++it)
        stopping.push_back(it->process);
    std::vector<std::pair<PrProcess*, PrProcess*>> toTell;
    for (auto it = stopping.rbegin(); it != stopping.rend(); ++it) {
        PrProcess* stopped = *it;
        const auto entry = std::find_if(m_running.begin(), m_running.end(),
                                        [&](const Entry& e) { return e.process == stopped; });
        if (entry == m_running.end())
            continue; // a Stop hook stopped it already
        m_stopped.push_back(*entry);
        m_running.erase(entry);
        stopped->m_stopped = true;
        stopped->GetFlags().SetRunning(false);
        stopped->GetFlags().SetActive(false);
        Trace(PrTraceEntry::stop, stopped->GetId());
        stopped->Stop();
        if (PrProcess* parent = stopped->GetParent()) {
            if (std::find(stopping.begin(), stopping.end(), parent) == stopping.end())
                toTell.emplace_back(parent, stopped);
            else
                parent->OnChildStopped(*stopped);
        }
    }
    // A parent that goes on hears of the stop while the child is still its current one.
    for (const auto& [parent, child] : toTell) {
        if (IsRunning(*parent))
            parent->ChildConfirmToStop(child->GetId());
        parent->OnChildStopped(*child);
    }
    ActivateTop();
    return true;
}

void PrManager::StopAll()
{
    if (!m_running.empty())
        StopProcess(*m_running.front().process);
}

void PrManager::DeleteStopped()
{
    const std::vector<Entry> stopped = std::exchange(m_stopped, {});
    for (const Entry& entry : stopped)
        if (entry.owned)
            delete entry.process;
}

void PrManager::AddProcessGroup(std::vector<unsigned> ids)
{
    m_groups.push_back(std::move(ids));
}

bool PrManager::IsProcessGroupMatch(unsigned first, unsigned second) const
{
    if (first == second)
        return true;
    return std::any_of(m_groups.begin(), m_groups.end(), [&](const std::vector<unsigned>& group) {
        return std::find(group.begin(), group.end(), first) != group.end() &&
               std::find(group.begin(), group.end(), second) != group.end();
    });
}

bool PrManager::Input(int code, const LcInput* input)
{
    PrProcess* process = GetActiveProcess();
    if (!process)
        return false;
    Trace(PrTraceEntry::input, process->GetId(), code);
    LcLocData data;
    LcLocData* located = input && process->Locate(*input, data) ? &data : nullptr;
    if (input && !located)
        return true; // no locator took it: the input means nothing to the process
    if (process->ProcessInputEx(located, code))
        return true;
    const int event = process->ReceiveData(located, code);
    if (event >= 0)
        process->ServiceEvent(event);
    return true;
}

bool PrManager::Command(unsigned id, const LcLocData* data)
{
    Trace(PrTraceEntry::command, 0, id);
    for (std::size_t i = m_running.size(); i-- > 0;) {
        PrProcess* process = m_running[i].process;
        if (process->OnCmdMsg(id, 0, nullptr, nullptr))
            return true;
        if (!IsRunning(*process))
            return true;
        PrEvent event{prEventCommand, id};
        const int state = process->Event(event);
        if (state != -1) {
            process->SetTransmitLocsData(data);
            process->ProcessState(state);
            return true;
        }
    }
    return false;
}

bool PrManager::Apply()
{
    PrProcess* process = GetActiveProcess();
    return process && process->Reduce();
}

bool PrManager::Abort()
{
    PrProcess* process = GetActiveProcess();
    return process && StopProcess(*process);
}

long PrManager::DispatchMessageToProcess(unsigned message, unsigned long wParam, long lParam)
{
    PrProcess* top = GetActiveProcess();
    Trace(PrTraceEntry::message, top ? top->GetId() : 0, message);
    if (message == PrMessage::command)
        return Command(static_cast<unsigned>(wParam)) ? 1 : 0;
    // The stack is read again after each process: a handler may start or stop processes.
    for (std::size_t i = m_running.size(); i-- > 0;) {
        if (i >= m_running.size())
            continue;
        long result = 0;
        if (m_running[i].process->OnWndMsg(message, wParam, lParam, &result))
            return result;
    }
    return 0;
}

void PrManager::PostMessageToProcess(unsigned message, unsigned long wParam, long lParam,
                                     unsigned view)
{
    m_posted.push_back({view ? view : m_currentView, message, wParam, lParam});
}

bool PrManager::Idle()
{
    bool worked = !m_posted.empty() || !m_stopped.empty();
    // Messages posted while these are dispatched wait for the next idle.
    std::deque<Posted> posted = std::exchange(m_posted, {});
    for (const Posted& message : posted) {
        if (message.view && !IsViewOpen(message.view)) {
            Trace(PrTraceEntry::dropped, 0, message.message);
            continue;
        }
        DispatchMessageToProcess(message.message, message.wParam, message.lParam);
    }
    const std::vector<Entry> running = m_running;
    for (const Entry& entry : running)
        if (IsRunning(*entry.process))
            entry.process->OnIdle();
    worked = worked || !running.empty();
    DeleteStopped();
    return worked;
}

void PrManager::OpenView(unsigned id)
{
    if (!FindView(id))
        m_views.push_back({id, 0});
    if (!m_currentView)
        m_currentView = id;
}

bool PrManager::CloseView(unsigned id)
{
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [id](const View& view) { return view.id == id; });
    if (found == m_views.end())
        return false;
    m_views.erase(found);
    if (m_currentView == id)
        m_currentView = m_views.empty() ? 0 : m_views.front().id;
    return true;
}

bool PrManager::SetCurrentView(unsigned id)
{
    if (!FindView(id))
        return false;
    m_currentView = id;
    return true;
}

bool PrManager::IsViewOpen(unsigned id) const
{
    return std::any_of(m_views.begin(), m_views.end(),
                       [id](const View& view) { return view.id == id; });
}

int PrManager::GetViewCursor(unsigned id) const
{
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [id](const View& view) { return view.id == id; });
    return found == m_views.end() ? -1 : found->cursor;
}

void PrManager::SetCursor(int cursor)
{
    if (View* view = FindView(m_currentView))
        view->cursor = cursor;
}

void PrManager::Trace(PrTraceEntry::Kind kind, unsigned process, std::int64_t value)
{
    m_trace.push_back({kind, process, value});
}

void PrManager::ActivateTop()
{
    PrProcess* top = GetActiveProcess();
    if (!top || top->GetFlags().IsActive())
        return;
    top->GetFlags().SetActive(true);
    Trace(PrTraceEntry::activate, top->GetId());
    top->Activate();
}

PrManager::View* PrManager::FindView(unsigned id)
{
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [id](const View& view) { return view.id == id; });
    return found == m_views.end() ? nullptr : &*found;
}
