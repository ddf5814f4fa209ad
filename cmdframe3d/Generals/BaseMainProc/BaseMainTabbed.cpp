#include "cmdframe3d/Generals/BaseMainProc/BaseMainTabbed.h"

#include "cmdengine/PrManager.h"
#include "cmdframe3d/Generals/PrTabbed/ApTabControlled.h"

SPtr<IfSomething> ApMainTabbed::PrepareInitSubProcess(int state)
{
    GetTabData().SetActive(static_cast<unsigned>(state));
    LcLocData* transmitted = GetTransmitLocsData();
    if (transmitted && transmitted != m_savedLocData.get()) {
        m_savedLocData = std::make_unique<LcLocData>(*transmitted);
        m_savedLocData->ClearData();
    }
    PrProcess* running = GetCurrentProcess(nullptr);
    SPtr<IfSomething> left = std::exchange(m_leftObject, nullptr);
    if (running || left) {
        if (m_savedLocData) {
            SetTransmitLocsData(m_savedLocData.get());
            m_savedLocFlag = true;
        }
        if (running)
            return SPtr<IfSomething>(dynamic_cast<IfSomething*>(running->GetObjectW()));
        return left;
    }
    if (!transmitted || !transmitted->object)
        return MakeObject();
    return nullptr;
}

void ApMainTabbed::SaveProcData(int paramIndex)
{
    if (paramIndex < 0 || paramIndex >= static_cast<int>(GetParamCount()))
        return;
    PrMasterProcessParam* param = GetMasterParam(static_cast<unsigned>(paramIndex));
    PrProcess* process = param ? param->GetProcess() : nullptr;
    if (!process)
        return;
    std::unique_ptr<PrProcessData> data = CreateProcessData();
    process->ProcessTransfer(*data);
    param->SetProcessData(std::move(data));
    // The tabs stand in the order of the parameters.
    const auto* tabbed = dynamic_cast<const ApTabControlled*>(process);
    if (tabbed && static_cast<std::size_t>(paramIndex) < m_tabData.Count())
        m_tabData[static_cast<std::size_t>(paramIndex)]->reduceState =
            tabbed->IsSemiReduce() ? 1 : 0;
    m_leftObject = SPtr<IfSomething>(dynamic_cast<IfSomething*>(process->GetObjectW()));
    if (GetPrManager() && GetPrManager()->IsRunning(*process))
        StopSubProcess(*process);
}

int BaseMainTabbed::GetStateByObject(IfSomething* object) const
{
    for (const auto& [id, predicate] : m_predicates)
        if (predicate && predicate(object, *this))
            return GetStateByEvent(id);
    VX_ASSERT(!object);
    return -1;
}

bool BaseMainTabbed::Run()
{
    Init(GetTransmitLocsData());
    return BaseMainProcess3D<ApMainTabbed>::Run();
}

void BaseMainTabbed::Init(LcLocData* data)
{
    ProcessTabData& tabs = GetTabData();
    for (int index = 0; index < GetParamsCount(); ++index) {
        auto tab = std::make_unique<ProcessTabData::TabState>();
        tab->captionIndex = index;
        tab->processNumber =
            static_cast<unsigned>(index + GetStateTable().data.firstSubProcessState);
        tab->paramWrapper = CreateParamWrapper();
        tabs.Add(tab.release());
    }
    m_currentTab = -1;
    if (IfSomething* object = GetObjectFormLocsData(data)) {
        SetInitionState(CalcProcessStates(object));
        GetFlags().SetExternInition(true);
    }
}

IfSomething* BaseMainTabbed::GetObjectFormLocsData(LcLocData* data) const
{
    return data ? data->object.get() : nullptr;
}

int BaseMainTabbed::CalcProcessStates(IfSomething* object)
{
    int state = GetStateByObject(object);
    if (state == -1)
        state = 0;
    m_currentTab = state;
    GetTabData().SetActive(static_cast<unsigned>(state));
    return state;
}

bool BaseMainTabbed::OnCmdMsg(unsigned id, int code, void* extra, void* info)
{
    if (code != 0 || info)
        return BaseMainProcess3D<ApMainTabbed>::OnCmdMsg(id, code, extra, info);
    return DirtyProcessCommand(id);
}

bool BaseMainTabbed::DirtyProcessCommand(unsigned id)
{
    SetTransmitLocsData(nullptr);
    int target = CalcStateByEvent(id);
    if (target == -1) {
        PrEvent event{prEventCommand, id};
        target = PrProcess::Event(event);
        if (target == -1)
            return false;
    }
    SaveProcData(GetCurrentParamIndex());
    ProcessState(target);
    return true;
}

PrProcess* BaseMainTabbed::CreateSubProcessForState(std::any factory, int state)
{
    const auto* make = std::any_cast<dst::TabbedFactory>(&factory);
    if (!make) {
        VX_ASSERT(0);
        return nullptr;
    }
    if (!*make)
        return nullptr;
    const SPtr<IfSomething> object = PrepareInitSubProcess(state);
    return (*make)(this, GetTabData(), GetTransmitLocsData(), object);
}

PrProcess* BaseMainTabbed::CreateMainProcessForState(std::any, int)
{
    VX_ASSERT(0);
    return nullptr;
}

SPtr<IfSomething> BaseMainTabbedAuto::MakeObject()
{
    if (!m_maker) {
        VX_ASSERT(0);
        return nullptr;
    }
    return m_maker(*this);
}
