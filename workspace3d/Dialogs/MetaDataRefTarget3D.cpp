#include "workspace3d/Dialogs/MetaDataRefTarget3D.h"

#include <cstdlib>

#include "modelstore3d/D3Document.h"
#include "prodmeta/ProductProperties.h"

namespace refSystem::refDlg {

namespace {

UniqueMetaObjectKey KeyOf(const std::string& text)
{
    return text.empty() ? 0 : std::strtoull(text.c_str(), nullptr, 10);
}

} // namespace

MetaDataRefTarget3D::MetaDataRefTarget3D(D3Document& document, const FullPropertyPath& path,
                                         unsigned long propertyType, bool editable)
    : m_document(document), m_objectKey(path.objectKey), m_propertyType(propertyType),
      m_propertyPath(ProductProperties::GetPath(static_cast<int>(propertyType))),
      m_editable(editable)
{
    if (const ProductInfObj* object = Object()) {
        const std::wstring text = GetReferenceText(*object, m_propertyPath);
        if (!text.empty())
            RefAddress::FromString(text, m_address, m_sourceFile);
    }
}

const ProductInfObj* MetaDataRefTarget3D::Object() const
{
    const UniqueMetaObjectKey key = KeyOf(m_objectKey);
    IfProductDataAggregator& aggregator = m_document.GetProductDataAggregator();
    if (const ProductInfObj* object = aggregator.GetMainProductData().Find(key))
        return object;
    return aggregator.GetGroupProductData().Find(key);
}

void MetaDataRefTarget3D::MakeValueText(std::wstring& line) const
{
    const ProductInfObj* object = Object();
    if (!object)
        return;
    if (const std::optional<std::wstring> value =
            GetInfObjPropertyValue(m_document.GetProductData(), *object, m_propertyPath))
        line = *value;
}

int MetaDataRefTarget3D::GetExpressionState() const
{
    if (m_objectKey.empty())
        return 0;
    // The material is kept by its name. The count belongs to the embodiment, whose own record
    // the product data does not hold: its expression has no state to read and counts as valid.
    const std::wstring name = m_propertyPath == L"material" ? L"material.name" : m_propertyPath;
    const ProductInfObj* holder = m_propertyPath == L"count" ? nullptr : Object();
    auto attribute = [&](const wchar_t* suffix) -> std::wstring {
        if (!holder)
            return {};
        const auto it = holder->properties.find(name + suffix);
        return it == holder->properties.end() ? std::wstring() : it->second;
    };
    const std::wstring valid = attribute(L".expression.valid");
    if (attribute(L".expression.cycled") == L"1")
        return 1;
    return valid.empty() || valid == L"1" ? 0 : 2;
}

int MetaDataRefTarget3D::GetPropertyKindState() const
{
    // The product data describes no kinds of system properties yet.
    return 0;
}

} // namespace refSystem::refDlg
