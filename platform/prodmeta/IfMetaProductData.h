#pragma once
// The product metadata of a document: information objects under unique keys, each holding
// named text properties. The document owns it; the product-structure editors, the automation
// interface and undo read and change it on the UI thread. Every property write is announced
// through its ProductMetaDataSignals.
#include <map>
#include <string>
#include <string_view>

#include "prodmeta/ProductMetaDataSignals.h"
#include "prodmeta/UniqueMetaObjectKey.h"

struct ProductInfObj
{
    UniqueMetaObjectKey key = 0;
    std::map<std::wstring, std::wstring, std::less<>> properties;

    bool operator==(const ProductInfObj& other) const = default;
};

class IfMetaProductData : public ProductMetaDataSignals
{
public:
    using Objects = std::map<UniqueMetaObjectKey, ProductInfObj>;

    // Refused (false) for the key 0 and for a key already in use.
    bool Add(ProductInfObj object);
    // Not announced: a document's product parts are removed through its aggregator, which
    // announces them.
    bool Remove(UniqueMetaObjectKey key);
    // False, with nothing announced, when there is no object of that key.
    bool SetProperty(UniqueMetaObjectKey key, std::wstring_view name, std::wstring value);
    void Clear() { m_objects.clear(); }

    const ProductInfObj* Find(UniqueMetaObjectKey key) const;
    const Objects& GetObjects() const { return m_objects; }
    bool IsEmpty() const { return m_objects.empty(); }

    // The objects only: listeners stay with their metadata object.
    void Swap(IfMetaProductData& other) noexcept { m_objects.swap(other.m_objects); }
    bool operator==(const IfMetaProductData& other) const { return m_objects == other.m_objects; }

private:
    Objects m_objects;
};
