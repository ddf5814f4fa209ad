#include "partmodel3d/ComponentLookups.h"

#include <functional>

#include "partmodel3d/IfComponent.h"

namespace {

IfComponent* FindFirst(IfComponent* root, const std::function<bool(const IfComponent&)>& match)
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
    const ComponentPath path = component->GetComponentPath();
    return FindFirst(x, [&](const IfComponent& c) {
        return c.IsSame(*component) ||
               (c.GetModel() == component->GetModel() && c.GetComponentPath() == path);
    });
}

IfComponent* GetInsertedComponent(IfComponent* component)
{
    return component;
}
