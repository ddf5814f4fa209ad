#include "prodmeta/ProductReferences.h"

#include <cwchar>
#include <filesystem>
#include <set>

namespace {

constexpr wchar_t referenceMark = L'=';

const std::wstring* Find(const ProductInfObj& object, std::wstring_view property)
{
    const auto it = object.properties.find(property);
    return it == object.properties.end() ? nullptr : &it->second;
}

} // namespace

std::wstring RefAddress::ToString() const
{
    return std::to_wstring(key) + L":" + property;
}

bool RefAddress::FromString(std::wstring_view text, RefAddress& address,
                            std::optional<std::wstring>& file)
{
    std::optional<std::wstring> inFile;
    if (!text.empty() && text.front() == L'[') {
        const auto close = text.find(L']');
        if (close == std::wstring_view::npos)
            return false;
        inFile = std::wstring(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
    }
    const auto colon = text.find(L':');
    if (colon == std::wstring_view::npos || colon == 0 || colon + 1 == text.size())
        return false;
    const std::wstring keyText(text.substr(0, colon));
    wchar_t* end = nullptr;
    const unsigned long long key = std::wcstoull(keyText.c_str(), &end, 10);
    if (*end != L'\0' || key == 0)
        return false;
    address.key = key;
    address.property = std::wstring(text.substr(colon + 1));
    file = std::move(inFile);
    return true;
}

std::wstring GetReferenceText(const ProductInfObj& object, std::wstring_view property)
{
    const std::wstring* value = Find(object, property);
    if (!value || value->empty() || value->front() != referenceMark)
        return {};
    return value->substr(1);
}

bool SetReference(IfMetaProductData& data, UniqueMetaObjectKey key, std::wstring_view property,
                  const RefAddress& address)
{
    return data.SetProperty(key, property, referenceMark + address.ToString());
}

std::optional<std::wstring> GetInfObjPropertyValue(const IfMetaProductData& data,
                                                   const ProductInfObj& object,
                                                   std::wstring_view property)
{
    std::set<std::pair<UniqueMetaObjectKey, std::wstring>> seen;
    const ProductInfObj* current = &object;
    std::wstring name(property);
    while (seen.emplace(current->key, name).second) {
        const std::wstring* value = Find(*current, name);
        if (!value)
            return std::nullopt;
        if (value->empty() || value->front() != referenceMark)
            return *value;
        RefAddress address;
        std::optional<std::wstring> file;
        if (!RefAddress::FromString(std::wstring_view(*value).substr(1), address, file) || file)
            return std::nullopt;
        current = data.Find(address.key);
        if (!current)
            return std::nullopt;
        name = address.property;
    }
    return std::nullopt; // the references go round
}

std::vector<std::wstring> ReviseForSaveAs(IfMetaProductData& data, const std::wstring& ownFile)
{
    std::vector<std::wstring> revised;
    if (ownFile.empty())
        return revised;
    const std::filesystem::path own = std::filesystem::path(ownFile).lexically_normal();
    std::vector<std::pair<UniqueMetaObjectKey, std::pair<std::wstring, RefAddress>>> local;
    for (const auto& [key, object] : data.GetObjects()) {
        for (const auto& [property, value] : object.properties) {
            if (value.empty() || value.front() != referenceMark)
                continue;
            RefAddress address;
            std::optional<std::wstring> file;
            if (RefAddress::FromString(std::wstring_view(value).substr(1), address, file) &&
                file && std::filesystem::path(*file).lexically_normal() == own)
                local.push_back({key, {property, address}});
        }
    }
    // Written after the walk: each write is announced, and a listener may change the objects.
    for (const auto& [key, reference] : local) {
        SetReference(data, key, reference.first, reference.second);
        revised.push_back(std::to_wstring(key) + L":" + reference.first);
    }
    return revised;
}
