#pragma once
// The processes that the host's engine runs for one document: a stack whose top is the active
// process, each entry with a flag saying whether the engine owns (deletes) the process. Stopping a
// process stops the processes started above it first (topmost first), then the process itself;
// each stopped process's parent hears of it (ChildConfirmToStop) unless it stops too, and the new
// top is activated. Stopped processes stay alive, out of the stack, until the engine deletes the
// owned ones at idle (DeleteStopped), so a process may stop itself from inside its own handler.
//
// Input reaches the active process (Input); a command goes down the stack until a process takes
// it (Command); Escape stops the active process (Abort). Messages are sent at once
// (DispatchMessageToProcess) or posted to a view and dispatched at idle; a message posted to a
// view that is closed by then is dropped. The engine keeps a trace of what it did.
//
// UI thread only. Closing the manager stops what still runs, topmost first.
#include "cmdengine/PrPartialCopySource.h"
#include "cmdengine/PrProcess.h"
#include "cmdengine/PrTrace.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ItChildClient;

class PrManager
{
public:
    PrManager() = default;
    PrManager(const PrManager&) = delete;
    PrManager& operator=(const PrManager&) = delete;
    virtual ~PrManager();

    // Starts the process on top; false, with the process deleted, for a process of another
    // manager. False also when its Run failed: it is stopped then.
    bool Run(std::unique_ptr<PrProcess> process);
    // The same for a process the engine owns (deletes once stopped) or not. A take process
    // whose owner (parent) runs another take stops that take first.
    bool Run(PrProcess* process, bool owned);
    // The top of the stack; null when nothing runs.
    PrProcess* GetActiveProcess() const;
    unsigned GetCount() const { return static_cast<unsigned>(m_running.size()); }
    // The running processes from the bottom; null past the end.
    PrProcess* operator[](unsigned index) const;
    bool IsRunning(const PrProcess& process) const;
    // False when the process does not run here (never started or stopped already).
    bool StopProcess(PrProcess& process);
    void StopAll();
    // What the document's manager stops when a view's processes must go; all of them here.
    virtual void StopAllProcesses() { StopAll(); }
    // Stops, topmost first, every process above the lowest running process with the main id (all
    // when it does not run) whose id is not spared. A spared process stops all the same when a
    // process below it stops (what runs above a stopped process stops with it).
    void StopAllProcessImp(unsigned mainId, const std::vector<unsigned>& spared);
    // The first running process, from the bottom, that the test accepts; null when none does.
    PrProcess* FirstThat(const std::function<bool(PrProcess*, void*)>& test,
                         void* data = nullptr) const;

    // The process that takes input while no command runs (not owned, never on the stack); its id
    // is the manager's default process id.
    void SetDefaultProcess(PrProcess* process) { m_defaultProcess = process; }
    PrProcess* GetDefaultProcess() const { return m_defaultProcess; }
    virtual unsigned GetDefaultProcessId() const { return 0; }
    // The default process that takes input now: the topmost running process with the default
    // process id, else the default process.
    PrProcess* GetUpperDefaultProcess() const;
    // Takes the prompt of the active process (the default process's when nothing runs) as the
    // text shown at the top of the document's message line.
    void SetTopMessageText();
    const TResId& GetTopMessageText() const { return m_topMessage; }
    // The model changed: every running process hears of it, bottom first, then the default
    // process.
    void ModelChanged();
    // Sends the message to every running process, topmost first, and then to the default
    // process, whether or not one handled it; how many did.
    int BroadcastDispatchMessageToProcess(unsigned message, unsigned long wParam, long lParam);
    // The engine's work at idle; never from inside a process.
    void DeleteStopped();

    // Groups of process ids that count as one for IsProcessGroupMatch.
    void AddProcessGroup(std::vector<unsigned> ids);
    bool IsProcessGroupMatch(unsigned first, unsigned second) const;

    // A person's input to the active process, with what the view found under the cursor (none
    // for keys). False when no process runs.
    bool Input(int code, const LcInput* input);
    // A command chosen by the user, with the locator data it starts on (preselected objects) or
    // none; false when no process takes it.
    bool Command(unsigned id, const LcLocData* data = nullptr);
    // Apply in the active process; false when it refused or nothing runs.
    bool Apply();
    // Escape: stops the active process; false when nothing runs.
    bool Abort();

    // Sends the message down the stack now; the answer of the first process that handles it,
    // 0 when none does.
    long DispatchMessageToProcess(unsigned message, unsigned long wParam, long lParam);
    // Queues the message for the view (0: the current view), dispatched at idle.
    void PostMessageToProcess(unsigned message, unsigned long wParam, long lParam,
                              unsigned view = 0);
    // Dispatches the posted messages, gives every running process its idle call (bottom first)
    // and deletes the stopped processes; whether there was anything to do.
    bool Idle();

    // Views of the document: each with its cursor; the current view is the one input comes from.
    void OpenView(unsigned id);
    // A view with its window (not owned); a view already open gets the window.
    void OpenView(unsigned id, ItChildClient* window);
    unsigned GetViewCount() const { return static_cast<unsigned>(m_views.size()); }
    // The window of the view at the index, in opening order; null past the end or without one.
    ItChildClient* GetView(int index) const;
    // The index of the current view; -1 when no view is open.
    int GetActiveViewIndex() const;
    bool CloseView(unsigned id);
    bool SetCurrentView(unsigned id);
    unsigned GetCurrentView() const { return m_currentView; }
    bool IsViewOpen(unsigned id) const;
    // The cursor of the view; -1 for a view that is not open.
    int GetViewCursor(unsigned id) const;
    void SetCursor(int cursor);

    // The object a command left for the next command of its group.
    PrPartialCopySource& GetPartialCopySource() { return m_partialCopySource; }

    const std::vector<PrTraceEntry>& GetTrace() const { return m_trace; }
    void ClearTrace() { m_trace.clear(); }
    void Trace(PrTraceEntry::Kind kind, unsigned process, std::int64_t value = 0);

private:
    struct Entry
    {
        PrProcess* process;
        bool owned;
    };
    struct Posted
    {
        unsigned view;
        unsigned message;
        unsigned long wParam;
        long lParam;
    };
    struct View
    {
        unsigned id;
        int cursor;
        ItChildClient* window = nullptr;
    };

    void ActivateTop();
    View* FindView(unsigned id);

    std::vector<Entry> m_running;
    std::vector<Entry> m_stopped;
    std::vector<std::vector<unsigned>> m_groups;
    std::deque<Posted> m_posted;
    std::vector<View> m_views;
    unsigned m_currentView = 0;
    std::vector<PrTraceEntry> m_trace;
    PrPartialCopySource m_partialCopySource;
    PrProcess* m_defaultProcess = nullptr;
    TResId m_topMessage;
};
