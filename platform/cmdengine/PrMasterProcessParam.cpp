#include "cmdengine/PrMasterProcessParam.h"

#include "cmdengine/PrProcess.h"

PrMasterProcessParam::~PrMasterProcessParam()
{
    Drop();
}

void PrMasterProcessParam::SetParamAsPrProcess(PrProcess* process, bool owned)
{
    if (process != m_process)
        Drop();
    m_process = process;
    m_owned = owned && process;
    m_main = false;
}

void PrMasterProcessParam::SetParamAsPrMainProcess(PrProcess* process, bool owned)
{
    SetParamAsPrProcess(process, owned);
    m_main = process != nullptr;
}

bool PrMasterProcessParam::ReleaseOwnership()
{
    return std::exchange(m_owned, false);
}

void PrMasterProcessParam::Forget()
{
    m_process = nullptr;
    m_owned = false;
    m_main = false;
}

void PrMasterProcessParam::SetLocData(const LcLocData* data)
{
    m_locData = data ? std::make_unique<LcLocData>(*data) : nullptr;
}

bool PrMasterProcessParam::GetParamValue(void* value) const
{
    if (!value)
        return false;
    *static_cast<PrProcess**>(value) = m_process;
    return true;
}

void PrMasterProcessParam::Drop()
{
    if (m_owned)
        delete m_process;
    Forget();
}
