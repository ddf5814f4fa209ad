#include "modelstore3d/SpcSlaveTable.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"

namespace model::editor::utils {

void RefreshSpcSlaveTable(const IfComponent* component, bool flag, int refreshRebuldSP)
{
    if (D3Document* document = component ? GetDocument(*component) : nullptr)
        document->AddSpcSlaveTableRefresh({component->GetComponentKey(), flag, refreshRebuldSP});
}

} // namespace model::editor::utils
