#pragma once
// Processes for the engine's tests, and a log they share.
#include "cmdengine/PrManager.h"
#include "cmdengine/PrMasterProcess.h"

#include <string>
#include <vector>

namespace cmdengine_tests {

using Log = std::vector<std::string>;

// Writes its lifecycle into the log; refuses to run when asked.
class LoggedProcess : public PrProcess
{
public:
    LoggedProcess(PrManager* manager, unsigned id, Log& log, PPrState* states = nullptr)
        : PrProcess(manager, id, states), m_log(log)
    {
    }
    LoggedProcess(PrProcess* parent, unsigned id, Log& log, PPrState* states = nullptr)
        : PrProcess(parent, id, states), m_log(log)
    {
    }
    ~LoggedProcess() override { Note("delete"); }

    bool Run() override
    {
        Note("run");
        return refuseRun ? false : PrProcess::Run();
    }
    void Activate() override { Note("activate"); }
    void Deactivate() override { Note("deactivate"); }
    void Stop() override { Note("stop"); }
    void ChildConfirmToStop(unsigned id) override { Note("child " + std::to_string(id)); }
    bool IsTakeProcess() const override { return take; }

    bool refuseRun = false;
    bool take = false;

protected:
    void Note(const std::string& what) { m_log.push_back(what + " " + std::to_string(GetId())); }

private:
    Log& m_log;
};

} // namespace cmdengine_tests
