#pragma once
// What a read file says of its parts, assemblies and instances besides the geometry, taken into
// the documents an import makes: names beyond file names, designations, descriptions, who made
// them, colours (by layer too), layers by name and the user's attributes through the property
// map.
#include "exchange3d/PropertyMap.h"
#include "geomix/exchange/MbAttributes.h"

#include <string>
#include <vector>

class D3Document;
class IfComponent;
class PartObject;
class MdLayersManager;

namespace converters::utils {

// A user attribute the model could not take: its property's name and the value refused.
struct RefusedAttribute
{
    std::wstring property;
    std::wstring value;
    bool operator==(const RefusedAttribute&) const = default;
};

// A part's or an assembly's attributes, on its document and its top component: the density and
// the mass as the component's own (the density taken as given when the mass alone comes, the
// mass calculated again when the density alone comes), the product's
// name and designation as the component's own name and marking, the description as the
// document's comment, person and organisation as its author and organisation, the colour as the
// component's own, and the user's attributes through the map (a source name the map lists
// goes to its destination property; others keep their own name): "name", "marking", "comment",
// "author" and "organization" as above, any other as a property of the information object of
// the top component (made when it has none). A value the document's description of that
// property cannot take is refused, never converted.
void ApplyImportedAttributes(D3Document& document,
                             const std::vector<SPtr<MbAttribute>>& attributes,
                             const PropertyMap& map, std::vector<RefusedAttribute>& refused);

// An instance's attributes on its object in the assembly: its name, its layer, and its colour as
// the instance's own, or, with "geomix_colorByLayer", as the colour of the first layer of that
// colour (a new one when none has it) that the instance is put on.
void ApplyImportedInstanceAttributes(D3Document& assembly, IfComponent& instance,
                                     PartObject& object,
                                     const std::vector<SPtr<MbAttribute>>& attributes);

// The layer a file names: a number is that layer; another name is the first layer of that name,
// made (with `make`) when the document has none; no layer for an empty name or one not made.
unsigned ImportedLayer(MdLayersManager& layers, const std::wstring& name, bool make);

} // namespace converters::utils
