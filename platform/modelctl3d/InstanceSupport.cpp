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

bool HoldListed(IfComponent& assembly, const std::vector<IfAssmComponent*>& instances,
                std::vector<SPtr<PartObject>>& objects)
{
    const PartRebuildResult* part = assembly.ReturnPartRebuildResult();
    for (IfAssmComponent* instance : instances) {
        SPtr<PartObject> object(instance ? GetPartObject(instance) : nullptr);
        if (!part || !object || object->GetPart() != part)
            return false;
        objects.push_back(std::move(object));
    }
    return true;
}

} // namespace controller::instance::detail
