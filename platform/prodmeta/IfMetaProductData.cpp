#include "prodmeta/IfMetaProductData.h"

bool IfMetaProductData::Add(ProductInfObj object)
{
    if (object.key == 0)
        return false;
    const UniqueMetaObjectKey key = object.key;
    return m_objects.emplace(key, std::move(object)).second;
}

bool IfMetaProductData::Remove(UniqueMetaObjectKey key)
{
    return m_objects.erase(key) != 0;
}

bool IfMetaProductData::SetProperty(UniqueMetaObjectKey key, std::wstring_view name,
                                    std::wstring value)
{
    const auto found = m_objects.find(key);
    if (found == m_objects.end())
        return false;
    auto& properties = found->second.properties;
    ChangeMetaSignalInfo info{true, key, std::wstring(name), value};
    const auto old = properties.find(name);
    if (old == properties.end()) {
        properties.emplace(info.propName, std::move(value));
    } else {
        info.valueChanged = old->second != value;
        old->second = std::move(value);
    }
    CallOnChangePropery(info);
    return true;
}

bool IfMetaProductData::Create(UniqueMetaObjectKey key, int kind)
{
    ProductInfObj object;
    object.key = key;
    object.kind = kind;
    return Add(std::move(object));
}

bool IfMetaProductData::Delete(UniqueMetaObjectKey key, std::set<std::wstring>& removed)
{
    const auto found = m_objects.find(key);
    if (found == m_objects.end())
        return false;
    for (const auto& property : found->second.properties)
        removed.insert(property.first);
    m_objects.erase(found);
    return true;
}

bool IfMetaProductData::SetProperties(UniqueMetaObjectKey key, const PropertyTree& properties)
{
    ProductInfObj* object = FindMutable(key);
    if (!object)
        return false;
    object->properties.clear();
    for (const auto& [name, value] : properties)
        SetProperty(key, name, value);
    return true;
}

bool IfMetaProductData::AddItem(UniqueMetaObjectKey key, std::wstring_view name)
{
    ProductInfObj* object = FindMutable(key);
    if (!object)
        return false;
    for (const ProductInfItem& item : object->items)
        if (item.name == name)
            return false;
    object->items.push_back({std::wstring(name), {}});
    return true;
}

bool IfMetaProductData::SetItemValue(UniqueMetaObjectKey key, std::wstring_view name,
                                     PropertyTree value)
{
    ProductInfObj* object = FindMutable(key);
    if (!object)
        return false;
    for (ProductInfItem& item : object->items)
        if (item.name == name) {
            item.value = std::move(value);
            return true;
        }
    return false;
}

ProductInfObj* IfMetaProductData::FindMutable(UniqueMetaObjectKey key)
{
    const auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : &found->second;
}

const ProductInfObj* IfMetaProductData::Find(UniqueMetaObjectKey key) const
{
    const auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : &found->second;
}

bool IfMetaProductData::SetProductPart(UniqueMetaObjectKey key, std::optional<ProductPart> part)
{
    ProductInfObj* object = FindMutable(key);
    if (!object)
        return false;
    object->part = std::move(part);
    return true;
}

PartHandler IfMetaProductData::GetPartHandler(UniqueMetaObjectKey key) const
{
    const ProductInfObj* object = Find(key);
    return PartHandler(object && object->part ? &*object->part : nullptr);
}

int IfMetaProductData::GetObjectType(UniqueMetaObjectKey key) const
{
    const ProductInfObj* object = Find(key);
    return object ? object->kind : 0;
}
