#pragma once
// Finding components in a component tree. Trees are walked depth first, the owner before its
// sub-components, in order.
#include <vector>

class IfComponent;

// The component below top (top included) that is the given component; null when top's tree
// does not hold it.
IfComponent* FindSubComponent(IfComponent* top, const IfComponent* component);

// The first component inside x (x included) that shows what the given component shows: the
// component itself, or a component of the same model at the same component path.
IfComponent* FindAnyComponent(IfComponent* x, const IfComponent* component);

// The component as it is inserted in the tree it belongs to (for a component of a model's own
// tree, the component itself); null for null.
IfComponent* GetInsertedComponent(IfComponent* component);

namespace instance::utils {

// Every component inside top (top included) that shows what the given component shows, in walk
// order (the rule of FindAnyComponent); empty for null.
std::vector<IfComponent*> PickComponents(IfComponent* top, const IfComponent* component);

} // namespace instance::utils
