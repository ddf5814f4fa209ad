#pragma once
// A command process run by the host's process engine for one document (PrManager), as the
// editors drive it: it receives events (command ids, with the locator data of a pick or none)
// and it is stopped on request. Once stopped it receives events still, until the engine deletes
// it.
class LcLocData;
class PrManager;

class PrProcess
{
public:
    // The manager runs the process once it is handed the process (PrManager::Run); null: none.
    PrProcess(PrManager* manager, unsigned id) : m_manager(manager), m_id(id) {}
    PrProcess(const PrProcess&) = delete;
    PrProcess& operator=(const PrProcess&) = delete;
    virtual ~PrProcess() = default;

    unsigned GetId() const { return m_id; }
    PrManager* GetPrManager() const { return m_manager; }
    bool IsStopped() const { return m_stopped; }

    // Whether the process handled the event; a process handles none by default.
    virtual bool ReceiveEvent(unsigned eventId, LcLocData* data);

protected:
    // What the process does as it stops (drops its previews, its panel...).
    virtual void Stop() {}

private:
    friend class PrManager;

    PrManager* m_manager;
    unsigned m_id;
    bool m_stopped = false;
};
