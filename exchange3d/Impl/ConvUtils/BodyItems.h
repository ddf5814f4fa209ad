#pragma once
// The bodies of a component as the converter receives them: each final body of the component's
// part, in model order, as an item carrying its name, layer and visibility.
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/CompTrObject.h"

#include <string>
#include <vector>

class IfComponent;

namespace converters {
class ModelDocument;

namespace utils {
// Appends the component's own bodies of the kind: 0 all, 1 closed solids, 2 open ones; other
// kinds hold no body. A body goes as its geometry is: an open shell is never written as a
// solid.
void CollectBodyItems(const IfComponent& component, MbeItemKindRequest kind,
                      std::vector<SPtr<MbItem>>& items);
// The selected bodies (shell threads seen through components below the root), once each, in
// model order (the components' walk, then each part's order), placed in the root's coordinates.
// Other selected objects give no body.
void CollectSelectedBodyItems(IfComponent& root,
                              const std::vector<CompTrObject<IfSomething>>& selection,
                              MbeItemKindRequest kind, std::vector<SPtr<MbItem>>& items);
// The name a component is shown with (file name of its document, else the name of the object
// that inserts it), cleaned for the exchange: trimmed, line breaks dropped, U+0001-U+0003 as
// spaces.
std::wstring ComponentDisplayName(const IfComponent& component);
std::wstring CleanExchangeName(std::wstring_view name);
} // namespace utils
} // namespace converters
