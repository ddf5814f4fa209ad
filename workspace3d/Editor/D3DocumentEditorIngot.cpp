#include "modelctl3d/Rebuild.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

bool D3DocumentEditor::RebuildAfterChangeIngotDef()
{
    IfComponent* top = GetTopComponent(false);
    const PartRebuildResult* part = top ? top->ReturnPartRebuildResult() : nullptr;
    if (!part)
        return false;
    bool hasIngot = false;
    for (const SPtr<PartObject>& object : part->GetObjects())
        if (object->QueryInterfaceCast(iid::IfIngot)) {
            hasIngot = true;
            break;
        }
    return hasIngot && controller::RunLocked(controller::rebuild::Rebuild(*top, {})) == 1;
}
