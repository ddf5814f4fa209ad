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

const ProductInfObj* IfMetaProductData::Find(UniqueMetaObjectKey key) const
{
    const auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : &found->second;
}
