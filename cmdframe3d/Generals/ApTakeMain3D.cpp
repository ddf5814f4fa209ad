#include "cmdframe3d/Generals/ApTakeMain3D.h"

#include "cmdengine/PrManager.h"
#include "cmdframe3d/Generals/ResourceModule.h"

ApTakeMain3D::ApTakeMain3D(PrProcess* owner, unsigned id, ResourceModuleHandle module,
                           dst::BaseStateTable table, unsigned takeId, DataTakeProcess& data)
    : BaseMainProcess3D<PrMainProcess>(owner, id, std::move(module), std::move(table)),
      m_data(data), m_takeId(takeId)
{
    SetInitionState(GetStateByEvent(takeId));
}

std::unique_ptr<ApTakeMain3D> ApTakeMain3D::Make(PrProcess& owner, unsigned takeId,
                                                 DataTakeProcess& data)
{
    dst::ProcessBuilder builder;
    dst::BaseTakePrRegistrator::AddRegistredProcesses(builder);
    return std::make_unique<ApTakeMain3D>(&owner, processId, GetCmdframe3dResourceModule(),
                                          builder.BuildDynamicStateTable(InitOperation()), takeId,
                                          data);
}

int ApTakeMain3D::Clear()
{
    return GetStateByEvent(m_takeId);
}

bool ApTakeMain3D::Run()
{
    if (PrTakeProccOwner* owner = Owner())
        owner->BeforeRunTaker(m_takeId);
    return BaseMainProcess3D<PrMainProcess>::Run();
}

void ApTakeMain3D::Stop()
{
    BaseMainProcess3D<PrMainProcess>::Stop();
    if (PrTakeProccOwner* owner = Owner())
        owner->AfterStopTaker(m_takeId);
}

bool ApTakeMain3D::OnCmdMsg(unsigned id, int code, void* extra, void* info)
{
    if (id == PrMessage::createObject && code == 0) {
        CreateObject();
        return true;
    }
    return BaseMainProcess3D<PrMainProcess>::OnCmdMsg(id, code, extra, info);
}

void ApTakeMain3D::ChildConfirmToStop(unsigned id)
{
    BaseMainProcess3D<PrMainProcess>::ChildConfirmToStop(id);
    // The take is over once its process is.
    if (!IsStopped() && !GetCurrentProcess(nullptr) && GetPrManager())
        GetPrManager()->StopProcess(*this);
}

namespace {
// Calls the take factory of the expected kind held by `factory`; "(0)" for another kind.
template <class Factory>
PrProcess* CallTakeFactory(const std::any& factory, PrProcess* take, PrProcess* owner,
                           DataTakeProcess& data)
{
    const auto* make = std::any_cast<Factory>(&factory);
    if (!make) {
        VX_ASSERT(0);
        return nullptr;
    }
    return *make ? (*make)(take, owner, data) : nullptr;
}
} // namespace

PrProcess* ApTakeMain3D::CreateSubProcessForState(std::any factory, int)
{
    return CallTakeFactory<dst::TakeFactory>(factory, this, GetParent(), m_data);
}

PrProcess* ApTakeMain3D::CreateMainProcessForState(std::any factory, int)
{
    return CallTakeFactory<dst::TakeMainFactory>(factory, this, GetParent(), m_data);
}
