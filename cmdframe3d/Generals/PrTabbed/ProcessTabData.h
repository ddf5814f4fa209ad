#pragma once
// The bookkeeping of a tabbed command: one entry per tab, each standing for one sub-process of
// the tabbed main process, with the number of the active one (-1: none). A tab may carry the
// entries of its buttons, alternative sub-processes between which panel buttons switch; the tab
// runs the process of its active button. Lookups answer -1 (all bits) for "not found".
#include "basekit/PArray.h"
#include "cmdframe3d/Generals/PrTabbed/ParamWraper.h"

#include <cstdint>
#include <memory>

class ProcessTabData : public PArray<struct ProcessTabDataTabState>
{
public:
    using TabState = ProcessTabDataTabState;
    static constexpr unsigned none = 0xFFFFFFFF;

    ProcessTabData() : PArray(0, 1, true) {}
    ~ProcessTabData() override;

    unsigned GetIndByPrNum(unsigned prNum) const;
    unsigned GetPrNumByPrInd(unsigned panelTabIndex) const;
    unsigned GetPrNumByBmpId(unsigned bitmapId) const;
    // Makes the process active: a tab's, or a button's (its tab then runs that process).
    const unsigned* SetActive(unsigned prNum);
    unsigned GetActive() const { return m_active; }
    // Whether every tab but the active one was left complete; tabs never left count as complete
    // with acceptNeverLeft.
    bool IsReduce(bool acceptNeverLeft) const;
    void ClearStates();
    // The active buttons' wrappers forget their parameters (the running sub-process owns them);
    // the tabs' wrappers are deleted.
    void ClearParamWraper();

private:
    unsigned m_active = none;
    std::uint64_t m_reserved = 0;
};

struct ProcessTabDataTabState
{
    std::int32_t captionIndex = -1;
    unsigned bitmapId = 0;
    unsigned processNumber = ProcessTabData::none;
    std::int32_t reduceState = -1; // -1 never left, 1 left complete, 0 left incomplete
    unsigned panelTabIndex = ProcessTabData::none;
    std::unique_ptr<AbsParamWraper> paramWrapper;
    std::unique_ptr<ProcessTabData> buttons;
};
