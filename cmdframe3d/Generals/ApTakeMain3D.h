#pragma once
// The take main process (id 11030): it hosts every registered take process for one owner (a
// command that takes an object or properties from elsewhere) and starts in the state of the take
// the owner asked for. Its take processes get the owner and the take data. The owner hears of the
// take before it runs and after it stopped (PrTakeProccOwner); when the take process stops on its
// own the take main process stops with it.
#include "cmdengine/DataTakeProcess.h"
#include "cmdengine/PrTakeProccOwner.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainProc3D.h"

#include <memory>

class ApTakeMain3D final : public BaseMainProcess3D<PrMainProcess>
{
public:
    static constexpr unsigned processId = 11030;

    ApTakeMain3D(PrProcess* owner, unsigned id, ResourceModuleHandle module,
                 dst::BaseStateTable table, unsigned takeId, DataTakeProcess& data);

    // The framework's take factory: the take main process over every registered take process,
    // for the owner's take `takeId`.
    static std::unique_ptr<ApTakeMain3D> Make(PrProcess& owner, unsigned takeId,
                                              DataTakeProcess& data);

    unsigned GetTakeId() const { return m_takeId; }
    // Starting over, the take main process goes back to the state of its take id (or -1).
    int Clear() override;

    bool Run() override;
    void Stop() override;
    bool IsTakeProcess() const override { return true; }
    int Event(PrEvent& event) override { return PrProcess::Event(event); }
    bool OnCmdMsg(unsigned id, int code, void* extra, void* info) override;
    void ChildConfirmToStop(unsigned id) override;

    PrProcess* CreateSubProcessForState(std::any factory, int state) override;
    PrProcess* CreateMainProcessForState(std::any factory, int state) override;

private:
    PrTakeProccOwner* Owner() const { return dynamic_cast<PrTakeProccOwner*>(GetParent()); }

    DataTakeProcess& m_data;
    unsigned m_takeId;
};
