#pragma once
// The parameter of one sub-process of a master process: it holds the sub-process once made
// (owned until the engine runs it, the engine's afterwards), the locator data a main sub-process
// starts with, and the parameter's flags. Its value (GetParamValue) is the PrProcess*.
#include "cmdengine/LcLocData.h"
#include "cmdengine/PrParam.h"
#include "cmdengine/PrProcessData.h"

#include <memory>

class PrProcess;

class PrMasterProcessParam final : public PrParam
{
public:
    using PrParam::PrParam;
    ~PrMasterProcessParam() override;

    // Binds the sub-process; with `owned` the parameter (then the engine) deletes it.
    void SetParamAsPrProcess(PrProcess* process, bool owned);
    // The same for a main sub-process.
    void SetParamAsPrMainProcess(PrProcess* process, bool owned);
    PrProcess* GetProcess() const { return m_process; }
    bool IsMainProcess() const { return m_main; }
    // Hands the process to the engine: the parameter no longer deletes it; whether it did.
    bool ReleaseOwnership();
    // Forgets the process (it stopped).
    void Forget();

    unsigned GetFlags() const { return m_flags; }
    void SetFlags(unsigned flags) { m_flags = flags; }
    void SetLocData(const LcLocData* data);
    LcLocData* GetLocData() const { return m_locData.get(); }
    // The data the sub-process left when its main process switched away from it.
    void SetProcessData(std::unique_ptr<PrProcessData> data) { m_processData = std::move(data); }
    const PrProcessData* GetProcessData() const { return m_processData.get(); }

    bool GetParamValue(void* value) const override;

private:
    void Drop();

    PrProcess* m_process = nullptr;
    bool m_owned = false;
    bool m_main = false;
    unsigned m_flags = 0;
    std::unique_ptr<LcLocData> m_locData;
    std::unique_ptr<PrProcessData> m_processData;
};
