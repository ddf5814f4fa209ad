#include "workspace3d/Utilities/Props/ProductUtils.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfSpecRoughChanger3D.h"
#include "workspace3d/Utilities/EmbodimentsImport.h"

namespace product_utils {

mip_utils::ProductInfObjChangesResult SetSpecRoughSign(IfComponent& component,
                                                       const PropValue& value, IfD3Editor* editor)
{
    static const std::wstring property = L"specRoughSign";
    D3Document* document = GetDocument(component);
    if (!document)
        return {};
    std::unique_ptr<IfSpecRoughChanger3D> changer = CreateSpecRoughChanger3D(
        CompTrObject<IfSomething>(&component, &component, &component), *document);
    const UniqueMetaObjectKey key = GetComponentInfObjKey(*document, component);
    const ProductInfObj* object = key ? document->GetProductData().Find(key) : nullptr;
    if (!changer || !object)
        return {};
    const auto old = object->properties.find(property);
    const std::wstring before = old != object->properties.end() ? old->second : std::wstring();
    const long long sign = value.GetInt();
    const std::wstring text =
        sign >= 0 && sign <= 0xFFFFFFFF ? changer->GetSignText(static_cast<unsigned>(sign)) : L"";
    // A change is answered only when the model took it, never for a sign left as it was.
    if (text.empty() || changer->IsCurrentSign(static_cast<unsigned>(sign)) || !editor)
        return {};
    changer->SetSign(text);
    if (changer->IsEmpty(editor))
        return {};
    std::unique_ptr<ISequencingOfActions> change = editor->BeginChange();
    if (!changer->Apply(editor))
        return {};
    return {{key, property, before, value.to_wstring()}};
}

} // namespace product_utils
