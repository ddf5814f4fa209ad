#pragma once
// The tool through which the embodiments manager lets a person choose the material of one
// product property of a component (the property ProductProperties::GetPath gives for its
// index). The choice from the library is made by the subscribers of the document editor's
// property-choice notification, which write the new material into the component's information
// object and answer false; the tool reports the material that the property then holds. The
// choice from a list of materials asks the host's material dialog; the tool reports what was
// chosen, for its caller to write.
#include <optional>
#include <string>
#include <variant>

#include "partmodel3d/mass/MixData.h"
#include "prodmeta/PropertyTree.h"
#include "prodmeta/SimplePropVal.h"

class D3Document;
class IfComponent;
class IfD3Editor;
class PropDetailObject;

class ChooseMaterialPropertyTool
{
public:
    struct MaterialData
    {
        std::wstring name;
        std::wstring location;

        bool operator==(const MaterialData&) const = default;
        // The property's value: a tree of "name" and "location" when there is a location, the
        // name alone otherwise.
        std::variant<PropValue, PropertyTree> ToPropValue() const;
    };

    ChooseMaterialPropertyTool(D3Document& document, IfD3Editor& editor, IfComponent& component,
                               unsigned long propertyIndex);
    virtual ~ChooseMaterialPropertyTool() = default;

    D3Document* GetDocument() const { return m_document; }

    // The material the property holds after the choice; nothing when it did not change or the
    // choice was cancelled.
    std::optional<MaterialData> ChooseFromLibrary();
    std::optional<MaterialData> ChooseFromList(void* parent);
    // False when a subscriber of the choice notification cancelled it.
    bool ProcessChoicePropertyEvent(PropDetailObject& object, const MaterialData& data);
    // The result of the application's storage of material locations; none is kept here, so 0.
    unsigned ClearStorage() const { return 0; }

    // The material the property holds now: empty without an information object or property.
    MaterialData Read() const;

private:
    D3Document* m_document;
    IfD3Editor* m_editor;
    IfComponent* m_component;
    unsigned long m_propertyIndex;
    MixData m_mixData;
};
