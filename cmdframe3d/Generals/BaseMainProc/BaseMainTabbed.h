#pragma once
// Tabbed main processes: a panel with one tab per sub-process, the same object handed from tab
// to tab, the tab that fits an object chosen by the sub-processes' predicates, and the button of
// the running sub-process stopping it. Each switch between tabs keeps the data of the running
// sub-process in its parameter and stops it before the new tab's sub-process is made.
#include "cmdframe3d/Generals/BaseMainProc/ApD3MainFunction.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainProc3D.h"
#include "cmdframe3d/Generals/PrTabbed/ProcessTabData.h"

#include <memory>

class ApMainTabbed : public ApD3MainFunction
{
public:
    using ApD3MainFunction::ApD3MainFunction;

    ProcessTabData& GetTabData() { return m_tabData; }
    const ProcessTabData& GetTabData() const { return m_tabData; }
    int GetCurrentTab() const { return m_currentTab; }

    std::unique_ptr<PrProcessData> CreateProcessData() const
    {
        return std::make_unique<PrProcessData>(true);
    }
    // The object the sub-process of the state starts on: the object of the sub-process that ran
    // before in this main process, or a new one when there is no locator object to start on.
    SPtr<IfSomething> PrepareInitSubProcess(int state);
    // Keeps the data of the parameter's sub-process in the parameter, records in its tab whether
    // it was left complete, and stops it.
    void SaveProcData(int paramIndex);
    // Whether every tab but the active one was left complete; tabs never left count as complete
    // once an earlier sub-process handed its locator data on.
    bool IsSemiReduce() const { return m_tabData.IsReduce(m_savedLocData != nullptr); }

    virtual SPtr<IfSomething> MakeObject() = 0;
    virtual int CalcProcessStates(IfSomething* object) = 0;

protected:
    int m_currentTab = 0;

private:
    ProcessTabData m_tabData;
    std::unique_ptr<LcLocData> m_savedLocData;
    bool m_savedLocFlag = false;
    SPtr<IfSomething> m_leftObject; // of the sub-process that was stopped for the switch
};

class BaseMainTabbed : public BaseMainProcess3D<ApMainTabbed>
{
public:
    template <class Owner>
    BaseMainTabbed(Owner* owner, unsigned id, ResourceModuleHandle module,
                   dst::BaseStateTable table, dst::ObjectPredicates predicates)
        : BaseMainProcess3D<ApMainTabbed>(owner, id, std::move(module), std::move(table)),
          m_predicates(std::move(predicates))
    {
    }

    const dst::ObjectPredicates& GetPrByObjects() const { return m_predicates; }
    int GetStateByObject(IfSomething* object) const;

    // The engine starts it: it starts in the tab that fits the object it was started on.
    bool Run() override;
    virtual void Init(LcLocData* data);
    virtual bool DirtyProcessCommand(unsigned id);
    virtual IfSomething* GetObjectFormLocsData(LcLocData* data) const;
    virtual std::unique_ptr<AbsParamWraper> CreateParamWrapper() const { return nullptr; }

    // The sub-processes of tabs hand their object from tab to tab instead.
    void ParameterPassingBetweenProcesses(PrProcess*, IAdditionalCopyProc*) override {}
    int CalcProcessStates(IfSomething* object) override;
    PrProcess* CreateSubProcessForState(std::any factory, int state) override;
    PrProcess* CreateMainProcessForState(std::any factory, int state) override;
    bool OnCmdMsg(unsigned id, int code, void* extra, void* info) override;

private:
    dst::ObjectPredicates m_predicates;
};

class BaseMainTabbedAuto final : public BaseMainTabbed
{
public:
    using ObjectMaker = std::function<SPtr<IfSomething>(PrMainProcess&)>;

    template <class Owner>
    BaseMainTabbedAuto(Owner* owner, unsigned id, ResourceModuleHandle module,
                       dst::BaseStateTable table, dst::ObjectPredicates predicates,
                       ObjectMaker maker)
        : BaseMainTabbed(owner, id, std::move(module), std::move(table), std::move(predicates)),
          m_maker(std::move(maker))
    {
    }

    SPtr<IfSomething> MakeObject() override;

private:
    ObjectMaker m_maker;
};
