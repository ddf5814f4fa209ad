#pragma once
// A process run by the host's process engine for one document (PrManager): a command, a take
// sub-process or a main process. The engine runs it, activates and deactivates it as other
// processes come and go on top of it, walks its state table (PPrState) as input arrives, and
// stops it; the process then lives on, stopped, until the engine deletes it at idle.
//
// Entering a state: the row's parameter states are set, its prompt shown, its entry operation
// called with the next-state variable (holding the state entered). The process moves on at once
// when the entry wrote another state and chaining is on (PrProcessFlags::SetEnableChainInit), and
// always from an entry-only row (-4), which falls through to the next row when it wrote none. A
// stop row (-2) stops the process; a reduce row (-1) applies at once when auto-reduce is on.
//
// Input: the engine locates the input with the process's locators, offers it to ProcessInputEx
// (true: consumed), then to ReceiveData, which answers an event code or -1 (consumed); an event
// code runs the row's service operation and then the row's jump for that code.
//
// Apply (Reduce) is allowed only in a reduce row: CreateObject, then stop (stop-on-reduce), or
// start over (cyclic: Clear, then the inition state), or stay.
//
// UI thread only. The process does not own the state table; it owns the parameters handed to
// AddParam and, when asked (PrProcessFlags::SetOwnsObjectToDelete), its object.
#include "cmdengine/DPMMessages.h"
#include "cmdengine/LcLocator.h"
#include "cmdengine/PPrState.h"
#include "cmdengine/PrObject.h"
#include "cmdengine/PrParam.h"
#include "cmdengine/PrProcessData.h"
#include "cmdengine/PrProcessFlags.h"
#include "textbank/ResourceModuleHandle.h"
#include "textbank/TResId.h"

#include <functional>
#include <memory>
#include <vector>

class PrManager;

class PrProcess
{
public:
    // A process without a state table (one that only receives events).
    PrProcess(PrManager* manager, unsigned id) : m_manager(manager), m_id(id) {}
    PrProcess(PrManager* manager, unsigned id, PPrState* states, PrObject* object = nullptr);
    // A sub-process: it runs on its parent's manager and tells its parent when it stops.
    PrProcess(PrProcess* parent, unsigned id, PPrState* states, PrObject* object = nullptr);
    PrProcess(const PrProcess&) = delete;
    PrProcess& operator=(const PrProcess&) = delete;
    virtual ~PrProcess();

    unsigned GetId() const { return m_id; }
    PrManager* GetPrManager() const { return m_manager; }
    PrProcess* GetParent() const { return m_parent; }
    bool IsStopped() const { return m_stopped; }
    PrProcessFlags& GetFlags() { return m_flags; }
    const PrProcessFlags& GetFlags() const { return m_flags; }
    virtual bool IsTakeProcess() const { return false; }
    // The resource module of the process's texts; empty: the host's.
    virtual ResourceModuleHandle GetModule() const { return {}; }

    // Lifecycle, called by the engine. Run answers whether the process started; a process whose
    // Run fails is stopped all the same.
    virtual bool Run();
    virtual void Activate() {}
    virtual void Deactivate() {}
    // What the process does as it stops (drops its previews, its panel...).
    virtual void Stop() {}
    // A sub-process of this process stopped, with its id.
    virtual void ChildConfirmToStop(unsigned) {}
    // The engine's idle call, while the process runs.
    virtual void OnIdle() {}
    // The document's model changed (PrManager::ModelChanged).
    virtual void ModelChanged() {}

    // States. ProcessState answers false when the state is not in the table or its entry refused
    // (the process is back in the state it was in then).
    bool ProcessState(int state, unsigned flags = 0);
    // Goes by the current row's jump for the event code; false when it refuses (-1 or none).
    bool JumpProcessor(int eventCode);
    // Enters the current state again.
    bool JustSetupState() { return ProcessState(m_state); }
    int GetCurrentState() const { return m_state; }
    const PPrState* GetStates() const { return m_states; }
    void SetStates(PPrState* states) { m_states = states; }
    int GetInitionState() const { return m_initionState; }
    void SetInitionState(int state) { m_initionState = state; }
    // The prompt shown now.
    const TResId& GetMessageText() const { return m_prompt; }
    void SetMessageText(const TResId& prompt, bool show = true);

    // Input and events.
    virtual bool ProcessInputEx(LcLocData*, int) { return false; }
    // Enter and Ctrl+Enter apply; every other input is consumed unused.
    virtual int ReceiveData(LcLocData* data, int input);
    // The state an event leads to, -1 none: by default a command id in the current row's stop
    // ids leads to the stop row.
    virtual int Event(PrEvent& event);
    virtual bool OnCmdMsg(unsigned id, int code, void* extra, void* info);
    virtual bool OnWndMsg(unsigned message, unsigned long wParam, long lParam, long* result);
    // Whether the process handled the event; a process handles none by default.
    virtual bool ReceiveEvent(unsigned eventId, LcLocData* data);
    // Fills the data of an input through the process's locators (the first that takes it; the
    // plain locator when the process has none); false when none takes it.
    bool Locate(const LcInput& input, LcLocData& data) const;
    // Runs the current row's service operation for the event code, then its jump.
    bool ServiceEvent(int eventCode);

    // Apply.
    bool Reduce();
    // Whether the process stands in a reduce row (it could apply now).
    bool IsReduce() const;
    // Whether the process, started under a main process, takes over the parameters of the object
    // the previous process of its group left (PrPartialCopySource); none do by default.
    virtual bool IsPartialCopyingProperties() const { return false; }
    virtual bool CreateObject() { return false; }
    // Starts over for a new object (cyclic runs); the state to start over in, -1 for the inition
    // state.
    virtual int Clear() { return -1; }
    // Writes what the process leaves to the next process of its tab.
    virtual void ProcessTransfer(PrProcessData&) const {}

    // Parameters, in the order of the state table's parameter-state rows.
    PrParam* AddParam(std::unique_ptr<PrParam> param);
    void AttachParam(PrParam& param);
    unsigned GetParamCount() const { return static_cast<unsigned>(m_params.size()); }
    PrParam* GetParam(unsigned index) const;
    PrParam* ParamWithId(unsigned id) const;
    int GetCurrentParamIndex() const { return m_currentParam; }
    void SetCurrentParamIndex(int index) { m_currentParam = index; }
    void DoForEachParam(const std::function<void(PrParam*)>& visit) const;
    // Panel messages: whether the process took them.
    virtual bool EvPRMNewValue(const DPMNewValue&) { return false; }
    virtual bool EvPRMCheckFix(const DPMCheckFix&) { return false; }
    virtual bool EvPRMButtonClick(const DPMButtonClick&) { return false; }
    virtual bool EvPRMSelectedIndexChanged(const DPMSelectedIndexChanged&) { return false; }
    virtual bool EvPRMRemoveValue(const DPMRemoveValue&) { return false; }
    virtual bool EvPRMChangeCurrent(const DPMChangeCurrent&) { return false; }
    virtual bool EvPRMDataItemDoubleClick(const DPMDataItemDoubleClick&) { return false; }

    // The process object.
    PrObject* GetObjectW() const { return m_object; }
    void SetObjectW(PrObject* object);

    // Locators: SetNewLocsArray keeps the old list for RestoreOldLocsArray.
    void AddLocator(std::shared_ptr<LcLocator> locator)
    {
        m_locators.push_back(std::move(locator));
    }
    void SetNewLocsArray(std::vector<std::shared_ptr<LcLocator>> locators);
    void RestoreOldLocsArray();
    const std::vector<std::shared_ptr<LcLocator>>& GetLocators() const { return m_locators; }

    // Locator data handed on to the next sub-process (a copy is kept); null clears it.
    void SetTransmitLocsData(const LcLocData* data);
    LcLocData* GetTransmitLocsData() const { return m_transmit.get(); }

    // The cursor of the current view.
    void SetCursor(int cursor);
    // The help topics of the process (0: none).
    unsigned GetHelpId() const { return m_helpId; }
    void SetHelpId(unsigned id) { m_helpId = id; }
    unsigned GetSecondHelpId() const { return m_secondHelpId; }
    void SetSecondHelpId(unsigned id) { m_secondHelpId = id; }

protected:
    // Entering a stop row: the process stops.
    virtual void OnStopRow();
    // After an entry that keeps the process in the state.
    virtual void OnStateEntered(const PPrState::Row&) {}
    // A sub-process of this process stopped; it is forgotten, whether or not this process goes on.
    virtual void OnChildStopped(PrProcess&) {}

private:
    friend class PrManager;

    void RestoreState(int state);

    PrManager* m_manager;
    PrProcess* m_parent = nullptr;
    unsigned m_id;
    bool m_stopped = false;
    PrProcessFlags m_flags;
    PPrState* m_states = nullptr;
    int m_state = -1;
    int m_initionState = 0;
    TResId m_prompt;
    PrObject* m_object = nullptr;
    std::vector<PrParam*> m_params;
    std::vector<std::unique_ptr<PrParam>> m_ownedParams;
    int m_currentParam = -1;
    std::vector<std::shared_ptr<LcLocator>> m_locators;
    std::vector<std::shared_ptr<LcLocator>> m_oldLocators;
    std::unique_ptr<LcLocData> m_transmit;
    unsigned m_helpId = 0;
    unsigned m_secondHelpId = 0;
};
