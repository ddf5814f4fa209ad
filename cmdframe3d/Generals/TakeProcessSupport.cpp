#include "cmdframe3d/Generals/TakeProcessSupport.h"

#include "cmdengine/PrManager.h"
#include "cmdengine/PrTakeProccOwner.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"
#include "hostkit/CmdUI.h"

#include <set>

namespace dst {

LcLocDataLock::LcLocDataLock(PrProcess* owner)
{
    if (auto* taker = dynamic_cast<PrTakeProccOwner*>(owner)) {
        taker->InitTakedObj(m_data);
        if (m_data && m_data->object)
            m_object = m_data->object;
    }
}

LcLocDataLock::LcLocDataLock(PrProcess* owner, std::unique_ptr<BaseLocatorData> data)
{
    auto* taker = dynamic_cast<PrTakeProccOwner*>(owner);
    if (!taker)
        return;
    m_data = new LcLocData(0, 0);
    if (data)
        m_data->AddData(std::move(data));
    LcLocData* given = m_data;
    taker->InitTakedObj(m_data);
    if (m_data != given)
        delete given; // the owner replaced the data
}

LcLocDataLock::LcLocDataLock(PrProcess* owner, ObjectClass kind)
{
    auto* taker = dynamic_cast<PrTakeProccOwner*>(owner);
    if (!taker)
        return;
    IfSomething* object = nullptr;
    taker->InitTakedObj(object, kind);
    if (!object)
        return;
    m_data = new LcLocData(1, 3);
    m_data->object = SPtr<IfSomething>(object);
    m_object = m_data->object;
}

LcLocDataLock::~LcLocDataLock()
{
    m_object = nullptr;
    delete m_data;
}

bool IsTakeProcessExcludedFromCheck(unsigned takeId)
{
    static const std::set<unsigned> excluded{10670};
    return excluded.count(takeId) != 0;
}

bool UpdateTakeProcessCmdUI(PrManager& manager, unsigned commandId, void* cmdUI)
{
    const unsigned takeId = BaseTakePrRegistrator::GetTakeProcessIdByEvent(commandId);
    if (takeId == noId)
        return false;
    if (IsTakeProcessExcludedFromCheck(takeId))
        return true;
    bool pressed = false;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        const PrProcess* process = manager[i];
        if (!process->IsTakeProcess())
            continue;
        if (process->GetId() == takeId) {
            pressed = true;
            break;
        }
        if (manager.IsProcessGroupMatch(takeId, process->GetId()))
            break;
    }
    if (std::unique_ptr<ICmdUI> ui = MakeCmdUI(cmdUI))
        ui->SetCheck(pressed ? 1 : 0);
    return true;
}

} // namespace dst
