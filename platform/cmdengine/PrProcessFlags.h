#pragma once
// The engine's flags of one process. Running and active are the engine's to set; the others are
// the process's choice of how the engine treats it.
class PrProcessFlags
{
public:
    bool IsRunning() const { return m_running; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    void SetRunning(bool running) { m_running = running; }

    // The process deletes its object with itself.
    bool IsOwnsObjectToDelete() const { return m_ownsObject; }
    void SetOwnsObjectToDelete(bool owns) { m_ownsObject = owns; }
    // Entry operations may chain: a next state written by an entry is entered at once.
    bool IsEnableChainInit() const { return m_chainInit; }
    void SetEnableChainInit(bool enable) { m_chainInit = enable; }
    // After a successful apply the process stops.
    bool IsStopOnReduce() const { return m_stopOnReduce; }
    void SetStopOnReduce(bool stop) { m_stopOnReduce = stop; }
    // Entering a reduce (-1) row applies at once.
    bool IsAutoReduce() const { return m_autoReduce; }
    void SetAutoReduce(bool autoReduce) { m_autoReduce = autoReduce; }
    // After a successful apply the process starts over for a new object.
    bool IsCyclic() const { return m_cyclic; }
    void SetCyclic(bool cyclic) { m_cyclic = cyclic; }
    // The process starts in the inition state it was given, not the table's first.
    bool IsExternInition() const { return m_externInition; }
    void SetExternInition(bool extern_) { m_externInition = extern_; }
    // The process asks before a cyclic run starts over.
    bool IsExternLoopingConfirm() const { return m_loopingConfirm; }
    void SetExternLoopingConfirm(bool confirm) { m_loopingConfirm = confirm; }

private:
    bool m_running = false;
    bool m_active = false;
    bool m_ownsObject = false;
    bool m_chainInit = false;
    bool m_stopOnReduce = false;
    bool m_autoReduce = false;
    bool m_cyclic = false;
    bool m_externInition = false;
    bool m_loopingConfirm = false;
};
