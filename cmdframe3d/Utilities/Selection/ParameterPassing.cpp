#include "cmdframe3d/Utilities/Selection/ParameterPassing.h"

#include "cmdengine/IAdditionalCopyProc.h"
#include "cmdengine/PrManager.h"
#include "diagkit/Assert.h"

void ParameterPassingBetweenProcesses3D(PrProcess* process, PrManager* manager,
                                        IAdditionalCopyProc* copy)
{
    if (!process || !process->IsPartialCopyingProperties())
        return;
    if (!VX_ASSERT(manager))
        return;
    PrPartialCopySource& stored = manager->GetPartialCopySource();
    IfSomething* source = stored.GetObject();
    auto* target = dynamic_cast<ParameterPassingTarget*>(process);
    if (source && target && manager->IsProcessGroupMatch(stored.GetProcessId(), process->GetId())) {
        const int state = target->ParameterPassingBetweenProcesses(*source);
        if (state != -1) {
            process->SetInitionState(state);
            process->GetFlags().SetExternInition(true);
        }
    }
    if (copy && manager->GetCount() != 0)
        copy->Copy(*process, *(*manager)[manager->GetCount() - 1]);
    stored.Clear();
}
