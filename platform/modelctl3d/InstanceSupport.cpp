#include "modelctl3d/InstanceSupport.h"

#include <memory>
#include <vector>

#include "basekit/SPtr.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::instance::detail {

ModelActionPtr MakeListedAction(IfAssmComponent& instance,
                                std::function<int(PartObject&, IfComponent&)> work)
{
    SPtr<PartObject> object(GetPartObject(&instance));
    PartRebuildResult* part = object ? object->GetPart() : nullptr;
    std::vector<model::D3Model*> models;
    if (part)
        models.push_back(part->GetComponent().GetModel());
    return std::make_unique<ModelAction>(models, [object, work]() -> int {
        PartRebuildResult* listing = object ? object->GetPart() : nullptr;
        return listing ? work(*object, listing->GetComponent()) : 0;
    });
}

} // namespace controller::instance::detail
