#pragma once
// The processes that the host's engine runs for one document: a stack whose top is the active
// process. The manager owns its processes. Stopping a process stops the processes started above
// it first (topmost first), then the process itself; stopped processes stay alive, out of the
// stack, until the engine deletes them (DeleteStopped, at idle). UI thread only.
#include <memory>
#include <vector>

#include "cmdengine/PrProcess.h"

class PrManager
{
public:
    PrManager() = default;
    PrManager(const PrManager&) = delete;
    PrManager& operator=(const PrManager&) = delete;
    ~PrManager();

    // Starts the process on top; false, with the process deleted, for a process of another
    // manager.
    bool Run(std::unique_ptr<PrProcess> process);
    // The top of the stack; null when nothing runs.
    PrProcess* GetActiveProcess() const;
    // False when the process does not run here (never started or stopped already).
    bool StopProcess(PrProcess& process);
    // The engine's work at idle; never from inside a process.
    void DeleteStopped();

private:
    std::vector<std::unique_ptr<PrProcess>> m_running;
    std::vector<std::unique_ptr<PrProcess>> m_stopped;
};
