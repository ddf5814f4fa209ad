#pragma once
// The attributes of a part, an assembly or an instance: who made it and its description, its
// own colour, the key of its information object and the user's properties on it.
#include "geomix/MbName.h"
#include "geomix/exchange/MbAttributes.h"
#include "prodmeta/UniqueMetaObjectKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class D3Document;
class IfComponent;

namespace converters {
class ModelDocument;

namespace utils {

// The keys the import reads back.
inline constexpr wchar_t uniqueIdAttributeKey[] = L"geomix_UniqueCompID";
inline constexpr wchar_t colorByLayerAttributeKey[] = L"geomix_colorByLayer";

// The key of the information object linked to the component itself in the document of the
// top component above it; 0 without one.
UniqueMetaObjectKey GetComponentUniqueKey(const IfComponent& component);
// The key of the information object linked to the object of that name inside the component; 0
// without one.
UniqueMetaObjectKey GetObjectUniqueKey(const IfComponent& component, const MbName& name);

// The component's own colour as 0xRRGGBB and whether its layer gives it; none when the
// component keeps no colour of its own (a new component takes its source's or owner's).
struct ComponentColor
{
    std::uint32_t rgb = 0;
    bool byLayer = false;
};
std::optional<ComponentColor> GetModelComponentColor(const IfComponent& component);

// The document's description (its comment), lines split at carriage returns and line feeds and
// joined again by line feeds; UTF-8.
std::string GetDescription(const D3Document& document);

// The product information (designation, name, description), the author and organisation (the
// organisation only when given), the colour with "geomix_colorByLayer", then
// AddComponentAttributes.
std::vector<SPtr<MbAttribute>> GetProductAttributes(IfComponent& component, bool isAssembly,
                                                    const std::string& name,
                                                    const D3Document* document,
                                                    bool withOrganization,
                                                    const ModelDocument* model);

// Where the options ask: "geomix_UniqueCompID" (the key of the component's information object),
// the user's properties of that object as string attributes (density and mass travel as the
// mass attributes), the density and mass of the whole component.
void AddComponentAttributes(IfComponent& component, const ModelDocument& model,
                            std::vector<SPtr<MbAttribute>>& attributes);

} // namespace utils
} // namespace converters
