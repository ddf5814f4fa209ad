#pragma once
// Editing the mass-inertia properties of one or several product objects in the host's modal
// mass-inertia dialog, and the product-metadata changes that result.
#include <string>
#include <vector>

#include "prodmeta/UniqueMetaObjectKey.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"

class IfD3Editor;

namespace mip_utils {

// One changed property of an information object: its value before and after (empty when the
// change is only announced).
struct ProductInfObjChange
{
    UniqueMetaObjectKey key = 0;
    std::wstring property;
    std::wstring before;
    std::wstring after;

    bool operator==(const ProductInfObjChange&) const = default;
};
using ProductInfObjChangesResult = std::vector<ProductInfObjChange>;

struct EditResult
{
    ProductInfObjChangesResult changes;
    bool changed = false;
};

// One record per key, in the order of the keys: the object the key is linked to in the edit
// document, seen from the editor's edit component.
std::vector<MipEditor::PartData> GetMipPartData(const std::vector<UniqueMetaObjectKey>& keys,
                                                IfD3Editor& editor);

// Edits the records in the dialog; nothing is saved unless the person confirms. No dialog (and
// an empty result) when a record has no component, the records' components belong to different
// documents, or an object has no mass-inertia editor.
EditResult EditMIPInDialog(const std::vector<MipEditor::PartData>& parts, IfD3Editor& editor,
                           void* parent);

// Records which properties of the key's information object a saved editor changed; answers
// whether the editor wrote anything.
bool CollectChanges(ProductInfObjChangesResult& result, UniqueMetaObjectKey key,
                    const MipEditor::SaveResult& saved, IfD3Editor& editor);

} // namespace mip_utils
