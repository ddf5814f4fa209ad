#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/IfComponent.h"

bool HasComponentsToLoad(const IfComponent& component)
{
    const std::size_t count = component.GetSubComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        const IfComponent* sub = component.GetSubComponent(i);
        if (!sub)
            continue;
        const auto* instance = QueryInterface<IfAssmComponent>(sub);
        if ((instance && !IsLoadedLoadType(instance->GetLoadType())) || HasComponentsToLoad(*sub))
            return true;
    }
    return false;
}
