#include "cmdframe3d/Generals/PrTabbed/ApTabControlled.h"

#include "cmdframe3d/Generals/BaseMainProc/BaseMainTabbed.h"

bool ApTabControlled::CalcSemiReducedState(int& state, int candidate)
{
    PrProcess* parent = GetParent();
    if (!parent)
        return false;
    const auto* tabbed = dynamic_cast<const ApMainTabbed*>(parent);
    if ((!tabbed || tabbed->IsSemiReduce()) && IsValidObject())
        return false;
    m_semiReducedState = candidate;
    state = candidate;
    GetFlags().SetEnableChainInit(true);
    return true;
}
