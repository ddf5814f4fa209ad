#pragma once
// References between properties of information objects: a property whose value is a reference
// takes its value from another object's property. A reference is kept as the property's text
// "=" followed by its address; an address is "<key>:<property>", with "[<file>]" in front when
// the object lies in another document. The state of a property's expression is kept beside it
// in the attributes "<property>.expression.valid" and "<property>.expression.cycled" ("0" or
// "1"; a missing valid attribute counts as valid).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prodmeta/IfMetaProductData.h"

struct RefAddress
{
    UniqueMetaObjectKey key = 0;
    std::wstring property;

    bool IsEmpty() const { return key == 0 && property.empty(); }
    std::wstring ToString() const;
    // False, the address and file untouched, for a text that is no address.
    static bool FromString(std::wstring_view text, RefAddress& address,
                           std::optional<std::wstring>& file);
    bool operator==(const RefAddress&) const = default;
};

// The address text a property holds as a reference; empty for a plain value or no property.
std::wstring GetReferenceText(const ProductInfObj& object, std::wstring_view property);
// Makes the property a reference to the address; false when the object is not there.
bool SetReference(IfMetaProductData& data, UniqueMetaObjectKey key, std::wstring_view property,
                  const RefAddress& address);

// The property's value: its text, or the value of the property it refers to, followed through
// references in the same metadata. None when the property is missing, a reference cannot be
// followed (another document, a missing object or property) or the references go round.
std::optional<std::wstring> GetInfObjPropertyValue(const IfMetaProductData& data,
                                                   const ProductInfObj& object,
                                                   std::wstring_view property);

// Before the document is saved under another name: a reference that names the document's own
// file (`ownFile`, its hash name) would go on pointing at the old file from the copy, so it
// becomes a reference inside the document. Answers the revised properties ("<key>:<property>",
// in key order); nothing for an empty `ownFile`. Each change is announced as SetProperty
// announces it.
std::vector<std::wstring> ReviseForSaveAs(IfMetaProductData& data, const std::wstring& ownFile);
