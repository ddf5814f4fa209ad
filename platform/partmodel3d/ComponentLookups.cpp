#include "partmodel3d/ComponentLookups.h"

#include <algorithm>
#include <functional>

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

using Match = std::function<bool(const IfComponent&)>;

// The path of the component in its own model's tree: a component that an instance inserts shows
// its source's top component, whose path is empty.
ComponentPath PathInModel(const IfComponent& component)
{
    return QueryInterface<IfAssmComponent>(&component) ? ComponentPath()
                                                       : component.GetComponentPath();
}

// Whether c shows what the component shows: it is the component, or a component of the same
// model at the same path in that model.
Match ShowsSameAs(const IfComponent& component)
{
    return [&component, path = PathInModel(component)](const IfComponent& c) {
        return c.IsSame(component) ||
               (c.GetModel() && c.GetModel() == component.GetModel() && PathInModel(c) == path);
    };
}

} // namespace

void ForEachComponent(IfComponent* top, const std::function<void(IfComponent&)>& visit)
{
    if (!top)
        return;
    visit(*top);
    for (std::size_t i = 0; i < top->GetSubComponentCount(); ++i)
        ForEachComponent(top->GetSubComponent(i), visit);
}

IfComponent* FindComponent(IfComponent* top, const Match& accept)
{
    if (!top)
        return nullptr;
    if (accept(*top))
        return top;
    for (std::size_t i = 0; i < top->GetSubComponentCount(); ++i)
        if (IfComponent* found = FindComponent(top->GetSubComponent(i), accept))
            return found;
    return nullptr;
}

IfComponent* GetSubComponentById(const IfComponent& owner, std::uint32_t id)
{
    // The sub-components are the instances of the owner's part, in list order.
    if (const PartRebuildResult* part = owner.ReturnPartRebuildResult()) {
        const PartObject* object = part->FindById(id);
        if (!object)
            return nullptr;
        const std::vector<PartObject*>& instances = part->GetInstances();
        const auto at =
            std::lower_bound(instances.begin(), instances.end(), part->GetIndex(*object),
                             [part](const PartObject* instance, std::size_t index) {
                                 return part->GetIndex(*instance) < index;
                             });
        if (at == instances.end() || *at != object)
            return nullptr;
        IfComponent* sub = owner.GetSubComponent(std::size_t(at - instances.begin()));
        if (sub && sub->GetComponentId() == id)
            return sub;
    }
    for (std::size_t i = 0; i < owner.GetSubComponentCount(); ++i)
        if (IfComponent* sub = owner.GetSubComponent(i); sub && sub->GetComponentId() == id)
            return sub;
    return nullptr;
}

IfComponent* FindComponentByPath(IfComponent* top, const ComponentPath& path)
{
    IfComponent* component = top;
    for (const auto id : path) {
        if (!component)
            return nullptr;
        component = GetSubComponentById(*component, id);
    }
    return component;
}

IfComponent* FindSubComponent(IfComponent* top, const IfComponent* component)
{
    if (!component)
        return nullptr;
    return FindComponent(top, [component](const IfComponent& c) { return c.IsSame(*component); });
}

IfComponent* FindAnyComponent(IfComponent* x, const IfComponent* component)
{
    if (!component)
        return nullptr;
    return FindComponent(x, ShowsSameAs(*component));
}

IfComponent* GetInsertedComponent(IfComponent* component)
{
    return component;
}

IfD3Assembly* GetAssemblyFromComponent(IfComponent* component)
{
    if (component && QueryInterface<IfAssmComponent>(component))
        component = component->GetOwnerComponent();
    return QueryInterface<IfD3Assembly>(component);
}

std::vector<IfComponent*> instance::utils::PickComponents(IfComponent* top,
                                                          const IfComponent* component)
{
    std::vector<IfComponent*> found;
    if (component)
        ForEachComponent(top, [&found, shows = ShowsSameAs(*component)](IfComponent& c) {
            if (shows(c))
                found.push_back(&c);
        });
    return found;
}
