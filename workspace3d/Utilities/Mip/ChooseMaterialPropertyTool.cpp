#include "workspace3d/Utilities/Mip/ChooseMaterialPropertyTool.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/MassInertia.h"
#include "prodmeta/ProductProperties.h"
#include "uishell/MaterialBook.h"
#include "workspace3d/Editor/ID3Editor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/EmbodimentsImport.h"
#include "workspace3d/Utilities/Props/PropObject.h"

std::variant<PropValue, PropertyTree> ChooseMaterialPropertyTool::MaterialData::ToPropValue() const
{
    if (location.empty())
        return PropValue(name);
    return PropertyTree{{L"location", location}, {L"name", name}};
}

ChooseMaterialPropertyTool::ChooseMaterialPropertyTool(D3Document& document, IfD3Editor& editor,
                                                       IfComponent& component,
                                                       unsigned long propertyIndex)
    : m_document(&document), m_editor(&editor), m_component(&component),
      m_propertyIndex(propertyIndex), m_mixData(&component)
{
    if (auto* owner = QueryInterface<IfMixDataOwner>(&component))
        GetMixData(*owner, m_mixData, IfMixDataOwner::WholeComponent,
                   GetAngleToleranceForMassInertiaProperties(component));
}

ChooseMaterialPropertyTool::MaterialData ChooseMaterialPropertyTool::Read() const
{
    const UniqueMetaObjectKey key = GetComponentInfObjKey(*m_document, *m_component);
    const ProductInfObj* object = key ? m_document->GetProductData().Find(key) : nullptr;
    const std::wstring path = ProductProperties::GetPath(static_cast<int>(m_propertyIndex));
    if (!object || path.empty())
        return {};
    const auto text = [object](const std::wstring& name) {
        const auto found = object->properties.find(name);
        return found != object->properties.end() ? found->second : std::wstring();
    };
    // A material given by its name alone is a simple value under the path itself.
    std::wstring name = text(path + L".name");
    if (name.empty())
        name = text(path);
    return {std::move(name), text(path + L".location")};
}

bool ChooseMaterialPropertyTool::ProcessChoicePropertyEvent(PropDetailObject& object,
                                                            const MaterialData&)
{
    const bool cancelled = m_editor->GetID3Editor().Events().FireBeginChoiceProperty(
        *m_component, -1, object, m_mixData, false, m_propertyIndex);
    return !cancelled;
}

std::optional<ChooseMaterialPropertyTool::MaterialData>
ChooseMaterialPropertyTool::ChooseFromLibrary()
{
    const MaterialData before = Read();
    PropDetailObject object(m_component, false, false);
    object.SetMaterialName(before.name);
    if (!ProcessChoicePropertyEvent(object, before))
        return std::nullopt;
    MaterialData after = Read();
    return after == before ? std::nullopt : std::optional<MaterialData>(std::move(after));
}

std::optional<ChooseMaterialPropertyTool::MaterialData>
ChooseMaterialPropertyTool::ChooseFromList(void* parent)
{
    const MaterialData before = Read();
    double density = 0.0;
    std::wstring name = before.name, file;
    int index = -1;
    if (!materials::ShowMatPropertyFromFileDlg(density, parent, name, file, index))
        return std::nullopt;
    MaterialData chosen{std::move(name), {}};
    ClearStorage();
    return chosen == before ? std::nullopt : std::optional<MaterialData>(std::move(chosen));
}
