#include "modelstore3d/InstanceUtils.h"

#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"

namespace instance::utils {
namespace {

bool Matches(const InstanceQuery& query, const IfComponent& component)
{
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    const IfComponent* source = instance ? instance->GetSourceComponent() : nullptr;
    if (!source)
        return false;
    const auto entry = query.find(GetDocument(*source));
    return entry != query.end() &&
           (entry->second.empty() || entry->second.count(GetEmbodymentPath(*source)) != 0);
}

void Collect(const InstanceQuery& query, IfComponent& owner, bool recursive,
             std::vector<IfComponent*>& found)
{
    for (std::size_t i = 0; i < owner.GetSubComponentCount(); ++i) {
        IfComponent* sub = owner.GetSubComponent(i);
        if (!sub)
            continue;
        if (Matches(query, *sub))
            found.push_back(sub);
        if (recursive)
            Collect(query, *sub, true, found);
    }
}

} // namespace

std::vector<IfComponent*> FindInstancesInComp(const InstanceQuery& query, IfComponent* component,
                                              bool recursive)
{
    std::vector<IfComponent*> found;
    if (component && !query.empty())
        Collect(query, *component, recursive, found);
    return found;
}

} // namespace instance::utils
