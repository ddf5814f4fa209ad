#include "exchange3d/Impl/ConvUtils/ImportedAttributes.h"

#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/LayersInfo.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/mass/MixData.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "prodmeta/ProductProperties.h"
#include "prodmeta/PropertyDescription.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <optional>
#include <sstream>

namespace converters::utils {
namespace {

constexpr unsigned ownColour = 3, layerColour = 2;

bool ColorByLayer(const std::vector<SPtr<MbAttribute>>& attributes)
{
    for (const SPtr<MbAttribute>& attribute : attributes)
        if (attribute && attribute->AttributeType() == MbeAttributeType::at_BoolAttribute)
            if (auto* flag = static_cast<const MbBoolAttribute*>(attribute.get());
                flag->GetPrompt() == colorByLayerAttributeKey)
                return flag->GetValue();
    return false;
}

// A user attribute's value as text; none for kinds that carry no user value.
std::optional<std::wstring> UserValue(const MbAttribute& attribute)
{
    switch (attribute.AttributeType()) {
    case MbeAttributeType::at_StringAttribute:
        return static_cast<const MbStringAttribute&>(attribute).GetValue();
    case MbeAttributeType::at_DoubleAttribute: {
        const auto& value = static_cast<const MbDoubleAttribute&>(attribute);
        if (value.GetPrompt() == massAttributeKey)
            return std::nullopt;
        std::wostringstream text;
        text.precision(17);
        text << value.GetValue();
        return text.str();
    }
    case MbeAttributeType::at_BoolAttribute: {
        const auto& value = static_cast<const MbBoolAttribute&>(attribute);
        if (value.GetPrompt() == colorByLayerAttributeKey)
            return std::nullopt;
        return std::wstring(value.GetValue() ? L"1" : L"0");
    }
    default:
        return std::nullopt;
    }
}

// The key of the information object of the document's top component, made when it has none.
UniqueMetaObjectKey InformationObject(D3Document& document, IfComponent& top)
{
    if (const UniqueMetaObjectKey key = GetComponentUniqueKey(top))
        return key;
    IfMetaProductData& data = document.GetProductData();
    UniqueMetaObjectKey key = 1;
    if (!data.GetObjects().empty())
        key = data.GetObjects().rbegin()->first + 1;
    if (!data.Create(key, 0))
        return 0;
    document.GetProductGeometryObjects().Link({key, ComponentPath(), MbName(), 0});
    return key;
}

void AppendComment(D3Document& document, const std::wstring& line)
{
    std::wstring comment = document.GetDescription(2);
    if (!comment.empty())
        comment += L"\r\n";
    document.SetDescription(2, comment + line);
}

void SetOwn(IfComponent& component, const std::function<void(BodyProperties&)>& change)
{
    if (BodyProperties* own = GetBodyProperties(component, &component, true))
        change(*own);
}

const MbDoubleAttribute* MassAttribute(const std::vector<SPtr<MbAttribute>>& attributes)
{
    for (const SPtr<MbAttribute>& attribute : attributes)
        if (attribute && attribute->AttributeType() == MbeAttributeType::at_DoubleAttribute)
            if (auto* mass = static_cast<const MbDoubleAttribute*>(attribute.get());
                mass->GetPrompt() == massAttributeKey)
                return mass;
    return nullptr;
}

// Density (kg/mm3) and mass (g) as the user's values of the whole component.
void SetComponentMassData(IfComponent& component, const MbDencity* density,
                          const MbDoubleAttribute* mass)
{
    auto* owner = QueryInterface<IfMixDataOwner>(&component);
    if (!owner || (!density && !mass))
        return;
    using namespace meta::measure_units;
    MixData data(&component, millimetre, gram);
    owner->ReadMixData(IfMixDataOwner::WholeComponent, data);
    if (density && density->GetDensity() > 0.0) {
        data.SetDensity(density->GetDensity() * 1000.0, true, true, millimetre, gram);
        data.SetDensityFromReferenceBook(false);
    }
    if (mass && mass->GetValue() > 0.0)
        data.SetMass(mass->GetValue(), true, true, gram);
    owner->WriteMixData(IfMixDataOwner::WholeComponent, data);
}

// A mass (g) or density (g/cm3, as the model's properties give it) written as text: a value
// that is no positive number is refused.
void ApplyMassProperty(IfComponent& top, bool mass, const std::wstring& value,
                       std::vector<RefusedAttribute>& refused)
{
    wchar_t* end = nullptr;
    const double number = std::wcstod(value.c_str(), &end);
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(number) ||
        number <= 0.0) {
        refused.push_back({mass ? L"mass" : L"density", value});
        return;
    }
    if (mass) {
        const MbDoubleAttribute attribute(massAttributeKey, number);
        SetComponentMassData(top, nullptr, &attribute);
    } else {
        const MbDencity attribute(number * 1e-6);
        SetComponentMassData(top, &attribute, nullptr);
    }
}

// One value for a destination property of the document.
void ApplyProperty(D3Document& document, IfComponent& top, const std::wstring& property,
                   const std::wstring& value, std::vector<RefusedAttribute>& refused)
{
    if (property == L"name")
        SetOwn(top, [&](BodyProperties& own) { own.name = value; });
    else if (property == L"marking")
        SetOwn(top, [&](BodyProperties& own) { own.marking = value; });
    else if (property == L"comment")
        AppendComment(document, value);
    else if (property == L"author")
        document.SetDescription(0, value);
    else if (property == L"organization")
        document.SetDescription(1, value);
    else if (property == L"mass" || property == ProductProperties::GetPath(ProductProperties::densityType))
        ApplyMassProperty(top, property == L"mass", value, refused);
    else if (const IfPropertyDescription* description =
                 document.GetAdditionalPropertyTypeCache().FindByName(property);
             description && !description->CanTake(SimplePropVal(value)))
        refused.push_back({property, value});
    else if (const UniqueMetaObjectKey key = InformationObject(document, top))
        document.GetProductData().SetProperty(key, property, value);
}

} // namespace

void ApplyImportedAttributes(D3Document& document,
                             const std::vector<SPtr<MbAttribute>>& attributes,
                             const PropertyMap& map, std::vector<RefusedAttribute>& refused)
{
    IfComponent* top = document.GetTopComponent(false);
    if (!top)
        return;
    SetComponentMassData(*top,
                         FindAttribute<MbDencity>(attributes, MbeAttributeType::at_Density),
                         MassAttribute(attributes));
    if (auto* name = FindAttribute<MbNameAttribute>(attributes, MbeAttributeType::at_Name))
        if (std::wstring clean = CleanExchangeName(name->GetName()); !clean.empty())
            SetOwn(*top, [&](BodyProperties& own) { own.name = clean; });
    if (auto* info = FindAttribute<MbProductInfo>(attributes, MbeAttributeType::at_ProductInfo)) {
        if (std::wstring name = CleanExchangeName(strings::FromUtf8(info->GetName())); !name.empty())
            SetOwn(*top, [&](BodyProperties& own) { own.name = name; });
        if (!info->GetId().empty())
            SetOwn(*top, [&](BodyProperties& own) { own.marking = strings::FromUtf8(info->GetId()); });
        // A run of line breaks is one break.
        std::wstring line;
        for (const wchar_t c : strings::FromUtf8(info->GetDescription()) + L"\n") {
            if (c != L'\r' && c != L'\n') {
                line += c;
            } else if (!line.empty()) {
                AppendComment(document, line);
                line.clear();
            }
        }
    }
    if (auto* who = FindAttribute<MbPersonOrganizationInfo>(attributes,
                                                            MbeAttributeType::at_PersonOrganization)) {
        document.SetDescription(0, who->GetPerson());
        document.SetDescription(1, who->GetOrganization());
    }
    if (auto* colour = FindAttribute<MbColor>(attributes, MbeAttributeType::at_Color))
        SetOwn(*top, [&](BodyProperties& own) {
            own.colour.color = ModelColourNumber(colour->GetColor());
            own.colourOrigin = ownColour;
        });
    for (const SPtr<MbAttribute>& attribute : attributes) {
        const auto* common = dynamic_cast<const MbCommonAttribute*>(attribute.get());
        const std::optional<std::wstring> value = common ? UserValue(*attribute) : std::nullopt;
        if (!value || common->GetPrompt() == uniqueIdAttributeKey)
            continue;
        std::wstring property = common->GetPrompt();
        for (const auto& [source, destination] : map)
            if (source == property) {
                property = destination.name;
                break;
            }
        ApplyProperty(document, *top, property, *value, refused);
    }
}

void ApplyImportedInstanceAttributes(D3Document& assembly, IfComponent& instance,
                                     PartObject& object,
                                     const std::vector<SPtr<MbAttribute>>& attributes)
{
    if (auto* name = FindAttribute<MbNameAttribute>(attributes, MbeAttributeType::at_Name))
        if (std::wstring clean = CleanExchangeName(name->GetName()); !clean.empty())
            object.SetUserName(std::move(clean));
    MdLayersManager& layers = assembly.GetModel().GetLayersInfo();
    if (auto* layer = FindAttribute<MbLayerAttribute>(attributes, MbeAttributeType::at_Layer))
        object.SetLayer(ImportedLayer(layers, layer->GetLayer(), true));
    const auto* colour = FindAttribute<MbColor>(attributes, MbeAttributeType::at_Color);
    if (!colour)
        return;
    unsigned origin = ownColour;
    if (ColorByLayer(attributes)) {
        const auto number = static_cast<std::uint32_t>(ModelColourNumber(colour->GetColor()));
        unsigned id = IfLayered::noLayer;
        for (const auto& [layerId, record] : layers.GetLayers())
            if (record.GetColor() == number) {
                id = layerId;
                break;
            }
        if (id == IfLayered::noLayer) {
            id = layers.CreateLayer();
            layers.GetLayer(id)->SetName(MakeDefaultLayerName(id));
            layers.GetLayer(id)->SetColor(number);
        }
        object.SetLayer(id);
        origin = layerColour;
    }
    SetOwn(instance, [&](BodyProperties& own) {
        own.colour.color = ModelColourNumber(colour->GetColor());
        own.colourOrigin = origin;
    });
}

unsigned ImportedLayer(MdLayersManager& layers, const std::wstring& name, bool make)
{
    if (name.empty())
        return IfLayered::noLayer;
    if (name.size() <= 9 &&
        std::all_of(name.begin(), name.end(), [](wchar_t c) { return std::iswdigit(c); }))
        return static_cast<unsigned>(std::stoul(name));
    for (const auto& [id, layer] : layers.GetLayers())
        if (layer.GetName() == name)
            return id;
    return make ? layers.AddNamedLayer(name) : IfLayered::noLayer;
}

} // namespace converters::utils
