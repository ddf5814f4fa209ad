#include "cmdengine/PrProcess.h"

#include "cmdengine/PrManager.h"
#include "diagkit/Assert.h"

#include <algorithm>

PrProcess::PrProcess(PrManager* manager, unsigned id, PPrState* states, PrObject* object)
    : m_manager(manager), m_id(id), m_states(states), m_object(object)
{
}

PrProcess::PrProcess(PrProcess* parent, unsigned id, PPrState* states, PrObject* object)
    : m_manager(parent ? parent->GetPrManager() : nullptr), m_parent(parent), m_id(id),
      m_states(states), m_object(object)
{
}

PrProcess::~PrProcess()
{
    if (m_flags.IsOwnsObjectToDelete())
        delete m_object;
}

bool PrProcess::Run()
{
    if (!m_states)
        return true;
    return ProcessState(m_initionState);
}

void PrProcess::SetMessageText(const TResId& prompt, bool show)
{
    m_prompt = prompt;
    if (show && m_manager)
        m_manager->Trace(PrTraceEntry::prompt, m_id, prompt.GetId());
}

bool PrProcess::ProcessState(int state, unsigned)
{
    if (m_stopped || !m_states)
        return false;
    const PPrState::Row* row = m_states->Find(state);
    if (!VX_ASSERT(row))
        return false;
    const int previous = m_state;
    // Entry-only rows and chained entries move on; a table that loops forever is a fault.
    for (unsigned hops = 0; hops <= m_states->Count(); ++hops) {
        m_state = state;
        if (m_manager)
            m_manager->Trace(PrTraceEntry::state, m_id, state);
        for (std::size_t i = 0; i < row->paramStates.size() && i < m_params.size(); ++i)
            m_params[i]->SetState(row->paramStates[i]);
        if (row->prompt != TResId())
            SetMessageText(row->prompt);
        if (row->type == pst_Stop) {
            OnStopRow();
            return true;
        }
        int next = state;
        if (row->entry && !(this->*row->entry)(next)) {
            RestoreState(previous);
            return false;
        }
        if (m_stopped || m_state != state)
            return true; // the entry stopped the process or moved it itself
        const bool entryOnly = row->type == pst_Entry;
        if (next == state && entryOnly)
            next = state + 1;
        if (next == state || !(entryOnly || m_flags.IsEnableChainInit())) {
            OnStateEntered(*row);
            if (row->type == pst_Reduce && m_flags.IsAutoReduce())
                Reduce();
            return true;
        }
        row = m_states->Find(next);
        if (!VX_ASSERT(row))
            return false;
        state = next;
    }
    VX_ASSERT(!"state table loops");
    return false;
}

void PrProcess::RestoreState(int state)
{
    if (m_stopped || m_state == state)
        return;
    m_state = state;
    if (const PPrState::Row* row = m_states->Find(state))
        for (std::size_t i = 0; i < row->paramStates.size() && i < m_params.size(); ++i)
            m_params[i]->SetState(row->paramStates[i]);
}

bool PrProcess::JumpProcessor(int eventCode)
{
    const PPrState::Row* row = m_states ? m_states->Find(m_state) : nullptr;
    if (m_stopped || !row || eventCode < 0 || eventCode >= static_cast<int>(row->jumps.size()))
        return false;
    const int target = row->jumps[eventCode];
    return target != -1 && ProcessState(target);
}

int PrProcess::ReceiveData(LcLocData*, int input)
{
    if (input == LceInput::enter || input == LceInput::ctrlEnter)
        Reduce();
    return -1;
}

int PrProcess::Event(PrEvent& event)
{
    const PPrState::Row* row = m_states ? m_states->Find(m_state) : nullptr;
    if (event.kind != prEventCommand || !row)
        return -1;
    const bool stops =
        std::find(row->stops.begin(), row->stops.end(), event.id) != row->stops.end();
    return stops ? m_states->FindStopState() : -1;
}

bool PrProcess::OnCmdMsg(unsigned, int, void*, void*)
{
    return false;
}

bool PrProcess::OnWndMsg(unsigned, unsigned long, long, long*)
{
    return false;
}

bool PrProcess::ReceiveEvent(unsigned, LcLocData*)
{
    return false;
}

bool PrProcess::Locate(const LcInput& input, LcLocData& data) const
{
    if (m_locators.empty())
        return LcLocator(0).Locate(input, data);
    return std::any_of(m_locators.begin(), m_locators.end(),
                       [&](const auto& locator) { return locator->Locate(input, data); });
}

bool PrProcess::ServiceEvent(int eventCode)
{
    const PPrState::Row* row = m_states ? m_states->Find(m_state) : nullptr;
    if (m_stopped || !row)
        return false;
    if (row->service)
        (this->*row->service)(m_object, eventCode);
    return !m_stopped && JumpProcessor(eventCode);
}

bool PrProcess::Reduce()
{
    const PPrState::Row* row = m_states ? m_states->Find(m_state) : nullptr;
    if (m_stopped || !row || row->type != pst_Reduce) {
        if (m_manager)
            m_manager->Trace(PrTraceEntry::reduce, m_id, -1);
        return false;
    }
    const bool made = CreateObject();
    if (m_manager)
        m_manager->Trace(PrTraceEntry::reduce, m_id, made ? 1 : 0);
    if (!made || m_stopped)
        return made;
    if (m_flags.IsStopOnReduce()) {
        OnStopRow();
    } else if (m_flags.IsCyclic()) {
        const int state = Clear();
        ProcessState(state != -1 ? state : m_initionState);
    }
    return true;
}

bool PrProcess::IsReduce() const
{
    const PPrState::Row* row = m_states ? m_states->Find(m_state) : nullptr;
    return !m_stopped && row && row->type == pst_Reduce;
}

PrParam* PrProcess::AddParam(std::unique_ptr<PrParam> param)
{
    PrParam* added = param.get();
    m_ownedParams.push_back(std::move(param));
    AttachParam(*added);
    return added;
}

void PrProcess::AttachParam(PrParam& param)
{
    param.SetOwner(this);
    m_params.push_back(&param);
}

PrParam* PrProcess::GetParam(unsigned index) const
{
    return index < m_params.size() ? m_params[index] : nullptr;
}

PrParam* PrProcess::ParamWithId(unsigned id) const
{
    const auto found = std::find_if(m_params.begin(), m_params.end(),
                                    [id](const PrParam* param) { return param->GetId() == id; });
    return found == m_params.end() ? nullptr : *found;
}

void PrProcess::DoForEachParam(const std::function<void(PrParam*)>& visit) const
{
    for (PrParam* param : m_params)
        visit(param);
}

void PrProcess::SetObjectW(PrObject* object)
{
    if (m_flags.IsOwnsObjectToDelete() && object != m_object)
        delete m_object;
    m_object = object;
}

void PrProcess::SetNewLocsArray(std::vector<std::shared_ptr<LcLocator>> locators)
{
    m_oldLocators = std::exchange(m_locators, std::move(locators));
}

void PrProcess::RestoreOldLocsArray()
{
    m_locators = std::move(m_oldLocators);
    m_oldLocators.clear();
}

void PrProcess::SetTransmitLocsData(const LcLocData* data)
{
    m_transmit = data ? std::make_unique<LcLocData>(*data) : nullptr;
}

void PrProcess::SetCursor(int cursor)
{
    if (m_manager)
        m_manager->SetCursor(cursor);
}

void PrProcess::OnStopRow()
{
    if (m_manager && m_manager->IsRunning(*this))
        m_manager->StopProcess(*this);
}
