#pragma once
// Support around take processes: the locator data of the object an owner gives to take (held
// for the life of a factory call), and the pressed state of a take command's button while its
// take process runs.
#include "basekit/SPtr.h"
#include "cmdengine/LcLocData.h"
#include "partmodel3d/ObjectClass.h"

#include <memory>

class PrManager;
class PrProcess;

namespace dst {

class LcLocDataLock
{
public:
    // Asks an owner (a PrTakeProccOwner) for locator data of the taken object; holds nothing for
    // any other process.
    explicit LcLocDataLock(PrProcess* owner);
    // Locator data holding `data`, completed or replaced by the owner.
    LcLocDataLock(PrProcess* owner, std::unique_ptr<BaseLocatorData> data);
    // Locator data of the owner's taken object of that class.
    LcLocDataLock(PrProcess* owner, ObjectClass kind);
    LcLocDataLock(const LcLocDataLock&) = delete;
    LcLocDataLock& operator=(const LcLocDataLock&) = delete;
    ~LcLocDataLock();

    void SetObjects(IfSomething* object) { m_object = SPtr<IfSomething>(object); }
    LcLocData* Get() const { return m_data; }
    operator LcLocData*() const { return m_data; }

private:
    LcLocData* m_data = nullptr;
    SPtr<IfSomething> m_object;
};

// The take processes whose commands show no pressed state.
bool IsTakeProcessExcludedFromCheck(unsigned takeId);

// The command-UI update of a take command: false for a command that starts no take (the caller
// updates it); otherwise the button is pressed while the take process runs first among the
// manager's take processes of its group.
bool UpdateTakeProcessCmdUI(PrManager& manager, unsigned commandId, void* cmdUI);

} // namespace dst
