#pragma once
// The product metadata of a document: information objects under unique keys, each holding
// named text properties and, for the objects a person adds, a kind and ordered items. The document owns it; the product-structure editors, the automation
// interface and undo read and change it on the UI thread. Every property write is announced
// through its ProductMetaDataSignals.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "prodmeta/PartHandler.h"
#include "prodmeta/ProductMetaDataSignals.h"
#include "prodmeta/PropertyTree.h"
#include "prodmeta/UniqueMetaObjectKey.h"

// One item of an information object: its key string and its value.
struct ProductInfItem
{
    std::wstring name;
    PropertyTree value;

    bool operator==(const ProductInfItem& other) const = default;
};

struct ProductInfObj
{
    // The kind of an information object a person adds (not one standing for geometry).
    static constexpr int userKind = 4;

    UniqueMetaObjectKey key = 0;
    PropertyTree properties;
    int kind = 0; // 0: none given
    std::vector<ProductInfItem> items{}; // in the order added; names unique
    bool materialAsName = false;
    // The bill-of-materials styles the object is used in (meta_data::SP).
    std::set<std::uint32_t> spUsed{};
    // Set for an object standing for a part of the product (PartHandler.h).
    std::optional<ProductPart> part{};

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
    // Makes an empty object of the kind under the key; refused as Add.
    bool Create(UniqueMetaObjectKey key, int kind);
    // Removes the object of the key; the names of its properties go into `removed`. Not
    // announced, as Remove.
    bool Delete(UniqueMetaObjectKey key, std::set<std::wstring>& removed);
    // False, with nothing announced, when there is no object of that key.
    bool SetProperty(UniqueMetaObjectKey key, std::wstring_view name, std::wstring value);
    // Replaces all properties of the object, announcing each value set. False without the
    // object.
    bool SetProperties(UniqueMetaObjectKey key, const PropertyTree& properties);
    // Appends an empty item; false without the object or when it has an item of that name.
    bool AddItem(UniqueMetaObjectKey key, std::wstring_view name);
    // False without the object or the item.
    bool SetItemValue(UniqueMetaObjectKey key, std::wstring_view name, PropertyTree value);
    void Clear() { m_objects.clear(); }

    // The product part of the object (none: an invalid handler); false without the object.
    bool SetProductPart(UniqueMetaObjectKey key, std::optional<ProductPart> part);
    // The handler of the key's product part; invalid without the object or its part. Valid
    // while the object is there and its part is not set again.
    PartHandler GetPartHandler(UniqueMetaObjectKey key) const;
    // The object's kind; 0 without the object.
    int GetObjectType(UniqueMetaObjectKey key) const;

    const ProductInfObj* Find(UniqueMetaObjectKey key) const;
    // For the attribute functions (meta_data::); null without the object.
    ProductInfObj* FindMutable(UniqueMetaObjectKey key);
    const Objects& GetObjects() const { return m_objects; }
    bool IsEmpty() const { return m_objects.empty(); }

    // The objects only: listeners stay with their metadata object.
    void Swap(IfMetaProductData& other) noexcept { m_objects.swap(other.m_objects); }
    bool operator==(const IfMetaProductData& other) const { return m_objects == other.m_objects; }

private:
    Objects m_objects;
};
