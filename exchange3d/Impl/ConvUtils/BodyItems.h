#pragma once
// The bodies of a component as the converter receives them: each final body of the component's
// part, in model order, as an item carrying its name, layer and visibility.
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/CompTrObject.h"

#include <string>
#include <vector>

class IfComponent;
class PartObject;

namespace converters {
class ModelDocument;

namespace utils {
// What the options add to the items: density and mass of bodies, the identifier attribute
// ("geomix_ItemIdentifierExchange", the name of the object that made the item) and the key of
// a body's information object ("geomix_UniqueCompID").
struct ItemOptions
{
    bool mass = false;
    bool labels = false;
    bool guids = false;
};

// Appends the component's own bodies of the kind: 0 all, 1 closed solids, 2 open ones; other
// kinds hold no body. A body goes as its geometry is: an open shell is never written as a
// solid. Each carries its maker's name and layer under the body's own properties (name, layer,
// visibility, colour) and what the options add.
// With `ids`, the body (shell thread) id of each item appended goes there, in step.
void CollectBodyItems(IfComponent& component, MbeItemKindRequest kind, const ItemOptions& options,
                      std::vector<SPtr<MbItem>>& items, std::vector<unsigned>* ids = nullptr);
// The selected bodies (shell threads seen through components below the root), once each, in
// model order (the components' walk, then each part's order), placed in the root's coordinates.
// Other selected objects give no body.
void CollectSelectedBodyItems(IfComponent& root,
                              const std::vector<CompTrObject<IfSomething>>& selection,
                              MbeItemKindRequest kind, const ItemOptions& options,
                              std::vector<SPtr<MbItem>>& items);
// What an exported item of an object carries: the object's name, its layer, its visibility;
// with `label` its identifier attribute.
std::vector<SPtr<MbAttribute>> ObjectAttributes(const PartObject& object, bool label = false);
inline constexpr wchar_t itemIdentifierKey[] = L"geomix_ItemIdentifierExchange";
// The name a component is shown with (file name of its document, else the name of the object
// that inserts it), cleaned for the exchange: trimmed, line breaks dropped, U+0001-U+0003 as
// spaces.
std::wstring ComponentDisplayName(const IfComponent& component);
std::wstring CleanExchangeName(std::wstring_view name);
// The folder, the file name and the file name without its extension of a wide path, whatever
// characters it holds (a wide path converted by the process locale fails beyond ASCII).
std::wstring FolderOf(const std::wstring& path);
std::wstring FileNameOf(const std::wstring& path);
std::wstring FileStemOf(const std::wstring& path);
} // namespace utils
} // namespace converters
