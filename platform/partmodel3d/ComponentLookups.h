#pragma once
// Finding components in a component tree. Trees are walked depth first, the owner before its
// sub-components, in order.
//
// What a component shows: a place in a model, its model and its path there. A component that an
// assembly instance inserts shows its source's model at the empty path, as the top components
// of that model's embodiments do.
#include <cstdint>
#include <functional>
#include <vector>

class ComponentPath;
class IfComponent;
class IfD3Assembly;

// Calls visit for top and every component below it, in walk order; nothing for null.
void ForEachComponent(IfComponent* top, const std::function<void(IfComponent&)>& visit);

// The first component inside top (top included), in walk order, that the test accepts; null
// when none does.
IfComponent* FindComponent(IfComponent* top, const std::function<bool(const IfComponent&)>& accept);

// The sub-component of the owner whose component id is `id` (an instance's object id), found
// through the lookups of the owner's part rather than by a walk; null when there is none.
IfComponent* GetSubComponentById(const IfComponent& owner, std::uint32_t id);

// The component at the path of ids below top (top itself for the empty path); null when there is
// none.
IfComponent* FindComponentByPath(IfComponent* top, const ComponentPath& path);

// The component below top (top included) that is the given component; null when top's tree
// does not hold it.
IfComponent* FindSubComponent(IfComponent* top, const IfComponent* component);

// The first component inside x (x included) that shows what the given component shows: the
// component itself, or a component of the same model at the same path in that model.
IfComponent* FindAnyComponent(IfComponent* x, const IfComponent* component);

// The component as it is inserted in the tree it belongs to (for a component of a model's own
// tree, the component itself); null for null.
IfComponent* GetInsertedComponent(IfComponent* component);

// The assembly of a component: for the component of an instance, the assembly that lists the
// instance; for any other component, the component itself when it is an assembly. Null when
// there is none (a part's component, null).
IfD3Assembly* GetAssemblyFromComponent(IfComponent* component);

namespace instance::utils {

// Every component inside top (top included) that shows what the given component shows, in walk
// order (the rule of FindAnyComponent); empty for null.
std::vector<IfComponent*> PickComponents(IfComponent* top, const IfComponent* component);

} // namespace instance::utils
