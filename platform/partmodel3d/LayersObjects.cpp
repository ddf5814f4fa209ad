#include "partmodel3d/LayersObjects.h"

#include <algorithm>

#include "partmodel3d/IfLayered.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

std::vector<CompTrObject<IfSomething>> GetLayersObjects(IfComponent& component,
                                                        const std::vector<unsigned>& layers)
{
    std::vector<CompTrObject<IfSomething>> objects;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return objects;
    for (const SPtr<PartObject>& object : part->GetObjects()) {
        const unsigned layer = static_cast<const IfLayered&>(*object).GetLayer();
        if (layer == IfLayered::noLayer)
            continue;
        if (layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end())
            objects.emplace_back(static_cast<IfFeature*>(object.get()), &component);
    }
    return objects;
}
