#include "cmdengine/PrParam.h"

#include "cmdengine/PrProcess.h"

bool PrParam::GetParamValue(void*) const
{
    return false;
}

bool PrParam::UpdateParamValue(const void*)
{
    return false;
}

bool PrParam::LtSetNextState()
{
    return m_owner && m_owner->JumpProcessor(0);
}
