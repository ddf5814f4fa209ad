#pragma once
// The main process of a group of commands, over one of three bases (the host's plain main
// process, ApD3MainFunction, ApMainTabbed). It owns the state table the builder made from the
// registered sub-processes, holds one master parameter per sub-process (non-main ones first),
// creates a sub-process the first time its state is entered and reuses it while it lives, turns
// command events into states (the command of the running sub-process leads to the stop state),
// and sends itself to the stop state when a child stops by its own id or a stop id.
//
// -1 stands for 0xFFFFFFFF wherever a state is unsigned. Reports never stop the program; the
// fallbacks are those the failing calls document.
#include "cmdengine/LcLocData.h"
#include "cmdengine/PrMasterProcess.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainBuilder.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"
#include "cmdframe3d/Utilities/Selection/ParameterPassing.h"
#include "diagkit/Assert.h"

#include <any>
#include <optional>
#include <utility>

template <class Base>
class BaseMainProcess3D : public Base
{
public:
    // `owner` is the parent process, or the manager of a main process that runs at the bottom.
    template <class Owner>
    BaseMainProcess3D(Owner* owner, unsigned id, ResourceModuleHandle module,
                      dst::BaseStateTable table)
        : Base(owner, id, table.states.get()), m_module(std::move(module)),
          m_table(std::move(table))
    {
        this->CreateMasterProcessParams(GetNonMasterSubProcessCount() + GetMasterSubProcessCount());
    }

    // The entry operation to build the table with.
    static dst::InitOperation InitOperation()
    {
        return static_cast<dst::InitOperation>(&BaseMainProcess3D::InitState);
    }

    ResourceModuleHandle GetModule() const override { return m_module; }

    int Event(PrEvent& event) override
    {
        if (event.kind == prEventCommand) {
            const int state = GetStateByEvent(event.id);
            if (state != -1) {
                if (!IsCurrentState(state))
                    return state;
                const int stop = static_cast<int>(GetStateForSubProcessStop());
                if (stop != -1)
                    return stop;
            }
        }
        return Base::Event(event);
    }

    unsigned EventForChildStop(unsigned event) override
    {
        const PrProcess* current = this->GetCurrentProcess(nullptr);
        if ((current && current->GetId() == event) || IsEventStopSubProcess(event))
            return GetStateForSubProcessStop();
        return Base::EventForChildStop(event);
    }

    bool ForeignChangeState(unsigned event) override
    {
        const int index = this->GetCurrentParamIndex();
        const PrMasterProcessParam* param =
            index >= 0 ? this->GetMasterParam(static_cast<unsigned>(index)) : nullptr;
        if (param && (param->GetFlags() & 2u) && param->GetProcess()) {
            if (auto* receiver = dynamic_cast<PrMasterProcess*>(param->GetProcess()))
                if (!receiver->ForeignChangeState(event))
                    return false;
        }
        return Base::ForeignChangeState(event);
    }

    // A new sub-process takes over what the previous process of its group left (a new slot over
    // the plain main process, the base's otherwise).
    virtual void ParameterPassingBetweenProcesses(PrProcess* process, IAdditionalCopyProc* copy)
    {
        ParameterPassingBetweenProcesses3D(process, this->GetPrManager(), copy);
    }

    unsigned GetFirstSubProcess() const { return GetNonMasterSubProcessCount(); }
    unsigned GetFirstNonMasterSubProcess() const { return 0; }

    virtual bool InitState(int& state)
    {
        for (const auto& special : m_table.data.specialStates)
            if (special.second == state)
                return true;
        return InitSubProcess(state);
    }

    virtual bool InitSubProcess(int& state)
    {
        const int paramIndex = GetParamIndexByState(state);
        if (!VX_ASSERT(paramIndex >= 0 && paramIndex < GetParamsCount()))
            return false;
        PrProcess* process = GetProcessFromParam(paramIndex);
        if (!process) {
            const auto creator = GetProcessCreator(state);
            bool ok = false;
            if (!creator) {
                this->SetTransmitLocsData(nullptr);
                return this->IsTakeProcess();
            }
            if (creator->first == dst::SubProcessType::eNonMain) {
                process = CreateSubProcessForState(creator->second, state);
                ok = InitParamWithSubProcess(process, paramIndex);
            } else if (creator->first == dst::SubProcessType::eMain) {
                process = CreateMainProcessForState(creator->second, state);
                ok = InitParamWithMainSubProcess(process, paramIndex);
            } else {
                VX_ASSERT(0);
            }
            this->SetTransmitLocsData(nullptr);
            if (!ok)
                return false;
        }
        if (!this->IsTakeProcess() && !process->IsTakeProcess())
            this->SetAbortStopPrevProcess(paramIndex);
        return true;
    }

    virtual PrProcess* CreateSubProcessForState(std::any factory, int)
    {
        const auto* make = std::any_cast<dst::CommandFactory>(&factory);
        if (!make) {
            VX_ASSERT(0);
            return nullptr;
        }
        return *make ? (*make)(this, this->GetTransmitLocsData()) : nullptr;
    }

    virtual PrProcess* CreateMainProcessForState(std::any factory, int)
    {
        const auto* make = std::any_cast<dst::MainFactory>(&factory);
        if (!make) {
            VX_ASSERT(0);
            return nullptr;
        }
        return *make ? &(*make)(this) : nullptr;
    }

    virtual bool InitParamWithSubProcess(PrProcess* process, int index)
    {
        if (!process) {
            if (auto* parent = dynamic_cast<PrMasterProcess*>(this->GetParent()))
                parent->ChildReadyToStop(this->GetId());
            return false;
        }
        ParameterPassingBetweenProcesses(process, nullptr);
        GetMasterParam(index)->SetParamAsPrProcess(process, true);
        return true;
    }

    virtual bool InitParamWithMainSubProcess(PrProcess* process, int index)
    {
        if (!process)
            return false;
        PrMasterProcessParam* param = GetMasterParam(index);
        param->SetParamAsPrMainProcess(process, true);
        param->SetLocData(this->GetTransmitLocsData());
        return true;
    }

    virtual int GetParamIndexByState(int state) const
    {
        return state - m_table.data.firstSubProcessState;
    }

    virtual unsigned GetStateForSubProcessStop() const
    {
        return static_cast<unsigned>(GetSpecialState(0));
    }

    const dst::BaseStateTable& GetStateTable() const { return m_table; }
    int GetParamsCount() const { return static_cast<int>(this->GetParamCount()); }
    PrMasterProcessParam* GetMasterParam(int index) const
    {
        return index < 0 ? nullptr : Base::GetMasterParam(static_cast<unsigned>(index));
    }
    PrProcess* GetProcessFromParam(int index) const
    {
        const PrMasterProcessParam* param = GetMasterParam(index);
        return param ? param->GetProcess() : nullptr;
    }
    unsigned GetNonMasterSubProcessCount() const { return CountOf(dst::SubProcessType::eNonMain); }
    unsigned GetMasterSubProcessCount() const { return CountOf(dst::SubProcessType::eMain); }

    std::optional<std::pair<dst::SubProcessType, std::any>> GetProcessCreator(int state) const
    {
        for (const auto& [type, creators] : m_table.data.creators) {
            const auto found = creators.find(state);
            if (found != creators.end())
                return std::make_pair(type, found->second);
        }
        return std::nullopt;
    }
    int GetSubProcessType(int state) const
    {
        const auto creator = GetProcessCreator(state);
        return creator ? static_cast<int>(creator->first) : 2;
    }
    int GetSpecialState(int key) const
    {
        const auto found = m_table.data.specialStates.find(key);
        return found == m_table.data.specialStates.end() ? -1 : found->second;
    }
    int GetStateByEvent(unsigned event) const
    {
        const auto found = m_table.data.jumps.find(event);
        return found == m_table.data.jumps.end() ? -1 : found->second;
    }
    bool IsEventStopSubProcess(unsigned event) const { return m_table.data.stops.count(event); }
    bool IsCurrentState(int state) const
    {
        const PrMasterProcessParam* param = GetMasterParam(GetParamIndexByState(state));
        return param && param->GetState() == preActive;
    }
    int CalcStateByEvent(unsigned event) const
    {
        const int state = GetStateByEvent(event);
        if (state == -1)
            return -1;
        return IsCurrentState(state) ? static_cast<int>(GetStateForSubProcessStop()) : state;
    }

private:
    unsigned CountOf(dst::SubProcessType type) const
    {
        VX_ASSERT(type == dst::SubProcessType::eNonMain || type == dst::SubProcessType::eMain);
        const auto found = m_table.data.creators.find(type);
        return found == m_table.data.creators.end() ? 0
                                                    : static_cast<unsigned>(found->second.size());
    }

    ResourceModuleHandle m_module;
    dst::BaseStateTable m_table;
};
