#include "partmodel3d/ComponentLookups.h"

#include <functional>

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"

namespace {

using Match = std::function<bool(const IfComponent&)>;

IfComponent* FindFirst(IfComponent* root, const Match& match)
{
    if (!root)
        return nullptr;
    if (match(*root))
        return root;
    for (std::size_t i = 0; i < root->GetSubComponentCount(); ++i)
        if (IfComponent* found = FindFirst(root->GetSubComponent(i), match))
            return found;
    return nullptr;
}

void FindAll(IfComponent* root, const Match& match, std::vector<IfComponent*>& found)
{
    if (!root)
        return;
    if (match(*root))
        found.push_back(root);
    for (std::size_t i = 0; i < root->GetSubComponentCount(); ++i)
        FindAll(root->GetSubComponent(i), match, found);
}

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

IfComponent* FindSubComponent(IfComponent* top, const IfComponent* component)
{
    if (!component)
        return nullptr;
    return FindFirst(top, [component](const IfComponent& c) { return c.IsSame(*component); });
}

IfComponent* FindAnyComponent(IfComponent* x, const IfComponent* component)
{
    if (!component)
        return nullptr;
    return FindFirst(x, ShowsSameAs(*component));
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
        FindAll(top, ShowsSameAs(*component), found);
    return found;
}
