#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"

#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "exchange3d/ConvData.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "prodmeta/ProductProperties.h"

namespace converters::utils {
namespace {
// Colour origins of a component's own record.
constexpr unsigned fromLayer = 2;

const D3Document* HoldingDocument(const IfComponent& component)
{
    const IfComponent* top = &component;
    while (const IfComponent* owner = top->GetOwnerComponent())
        top = owner;
    const model::D3Model* model = top->GetModel();
    return model ? model->GetDocument() : nullptr;
}

const ProductInfObj* InformationObject(const IfComponent& component)
{
    const UniqueMetaObjectKey key = GetComponentUniqueKey(component);
    const D3Document* document = key ? HoldingDocument(component) : nullptr;
    return document ? document->GetProductData().Find(key) : nullptr;
}
} // namespace

UniqueMetaObjectKey GetComponentUniqueKey(const IfComponent& component)
{
    return GetObjectUniqueKey(component, MbName());
}

UniqueMetaObjectKey GetObjectUniqueKey(const IfComponent& component, const MbName& name)
{
    const D3Document* document = HoldingDocument(component);
    if (!document)
        return 0;
    const ComponentPath path = component.GetComponentPath(true);
    for (const MetaGeometryLink& link : document->GetProductGeometryObjects().GetLinks())
        if (link.name == name && link.path == path)
            return link.key;
    return 0;
}

std::optional<ComponentColor> GetModelComponentColor(const IfComponent& component)
{
    const BodyProperties* own = GetBodyProperties(component, &component, false);
    if (!own)
        return std::nullopt;
    const std::optional<std::uint32_t> rgb = GetCompBodyColor(*own);
    if (!rgb)
        return std::nullopt;
    return ComponentColor{*rgb, own->colourOrigin == fromLayer};
}

std::string GetDescription(const D3Document& document)
{
    const std::wstring& text = document.GetDescription(2);
    std::wstring joined;
    for (const wchar_t c : text)
        joined += (c == L'\r') ? L'\n' : c;
    return strings::ToUtf8(joined);
}

std::vector<SPtr<MbAttribute>> GetProductAttributes(IfComponent& component, bool isAssembly,
                                                    const std::string& name,
                                                    const D3Document* document,
                                                    bool withOrganization,
                                                    const ModelDocument* model)
{
    auto* info = new MbProductInfo(isAssembly, GetComponentDesignation(component), name);
    std::vector<SPtr<MbAttribute>> attributes{SPtr<MbAttribute>(info)};
    if (document) {
        info->SetDescription(GetDescription(*document));
        attributes.emplace_back(new MbPersonOrganizationInfo(
            document->GetAuthor(), withOrganization ? document->GetOrgName() : std::wstring()));
    }
    if (const std::optional<ComponentColor> colour = GetModelComponentColor(component)) {
        attributes.emplace_back(new MbColor(colour->rgb));
        attributes.emplace_back(new MbBoolAttribute(colorByLayerAttributeKey, colour->byLayer));
    }
    if (model)
        AddComponentAttributes(component, *model, attributes);
    return attributes;
}

void AddComponentAttributes(IfComponent& component, const ModelDocument& model,
                            std::vector<SPtr<MbAttribute>>& attributes)
{
    if (model.IsNeedExportGUID())
        if (const UniqueMetaObjectKey key = GetComponentUniqueKey(component))
            attributes.emplace_back(
                new MbStringAttribute(uniqueIdAttributeKey, std::to_wstring(key)));
    if (model.GetOptions() && model.GetOptions()->IsNeedExportProps())
        if (const ProductInfObj* object = InformationObject(component)) {
            const std::wstring density = ProductProperties::GetPath(ProductProperties::densityType);
            for (const auto& [path, value] : object->properties)
                if (!value.empty() && path != density)
                    attributes.emplace_back(new MbStringAttribute(path, value));
        }
    if (model.IsNeedExportMIP())
        AddMassAttributes(component, IfMixDataOwner::WholeComponent, attributes);
}

} // namespace converters::utils
