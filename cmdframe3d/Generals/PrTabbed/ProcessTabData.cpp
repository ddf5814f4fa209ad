#include "cmdframe3d/Generals/PrTabbed/ProcessTabData.h"

#include "basekit/SysTypes.h"
#include "diagkit/Assert.h"

namespace {
// Whether the tab's buttons have an active one.
bool HasActiveButton(unsigned active)
{
    const long long m_active = active == ProcessTabData::none ? -1 : active;
    return VX_ASSERT(m_active != -1);
}
} // namespace

ProcessTabData::~ProcessTabData()
{
    ClearParamWraper();
}

unsigned ProcessTabData::GetIndByPrNum(unsigned prNum) const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if ((*this)[i]->processNumber == prNum)
            return static_cast<unsigned>(i);
    return none;
}

unsigned ProcessTabData::GetPrNumByPrInd(unsigned panelTabIndex) const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if ((*this)[i]->panelTabIndex == panelTabIndex)
            return (*this)[i]->processNumber;
    return none;
}

unsigned ProcessTabData::GetPrNumByBmpId(unsigned bitmapId) const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if ((*this)[i]->bitmapId == bitmapId)
            return (*this)[i]->processNumber;
    return none;
}

const unsigned* ProcessTabData::SetActive(unsigned prNum)
{
    const unsigned index = GetIndByPrNum(prNum);
    if (index != none) {
        if (TabState* tab = (*this)[index]; tab->buttons)
            tab->buttons->m_active = prNum;
        m_active = prNum;
        return &m_active;
    }
    unsigned tabind = SYS_MAX_UINT;
    for (std::size_t i = 0; i < Count() && tabind == SYS_MAX_UINT; ++i)
        if ((*this)[i]->buttons && (*this)[i]->buttons->GetIndByPrNum(prNum) != none)
            tabind = static_cast<unsigned>(i);
    if (!VX_ASSERT(tabind != SYS_MAX_UINT))
        return &m_active;
    TabState* tab = (*this)[tabind];
    tab->buttons->m_active = prNum;
    tab->processNumber = prNum;
    m_active = prNum;
    return &m_active;
}

bool ProcessTabData::IsReduce(bool acceptNeverLeft) const
{
    for (std::size_t i = 0; i < Count(); ++i) {
        const TabState* tab = (*this)[i];
        if (tab->processNumber == m_active || tab->reduceState == 1)
            continue;
        if (!(tab->reduceState == -1 && acceptNeverLeft))
            return false;
    }
    return true;
}

void ProcessTabData::ClearStates()
{
    if (Count() == 0)
        return;
    ClearParamWraper();
    Flush();
    m_active = none;
}

void ProcessTabData::ClearParamWraper()
{
    for (std::size_t i = 0; i < Count(); ++i) {
        TabState* tab = (*this)[i];
        if (!tab->buttons)
            continue;
        if (!HasActiveButton(tab->buttons->m_active))
            continue;
        const unsigned button = tab->buttons->GetIndByPrNum(tab->buttons->m_active);
        if (button != none && (*tab->buttons)[button]->paramWrapper)
            (*tab->buttons)[button]->paramWrapper->SetParam(nullptr);
    }
    for (std::size_t i = 0; i < Count(); ++i)
        (*this)[i]->paramWrapper.reset();
}
