#pragma once
// A symbolic resource name with its kind: 0 strings, 1 tool bars and panels, 2 commands and
// bitmaps, 3 menus. One name may stand in several kinds; each pair is a key of its own. Names
// compare exactly (letter case included).
//
// The key owns a copy of its text, so a module's names stay readable after the library that
// registered them has gone.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Narrow names are the ASCII identifiers of the libraries' tables: each byte becomes one
// character.
inline std::wstring WidenResourceName(std::string_view name)
{
    std::wstring wide;
    wide.reserve(name.size());
    for (char c : name)
        wide.push_back(static_cast<unsigned char>(c));
    return wide;
}

class ResourceName
{
public:
    ResourceName(std::wstring_view name, int kind) : m_name(name), m_kind(kind) {}
    ResourceName(const wchar_t* name, std::size_t length, int kind)
        : ResourceName(std::wstring_view(name, length), kind)
    {
    }
    ResourceName(std::string_view name, int kind) : m_name(WidenResourceName(name)), m_kind(kind) {}

    std::wstring_view GetName() const { return m_name; }
    int GetKind() const { return m_kind; }

    bool operator==(const ResourceName&) const = default;

private:
    std::wstring m_name;
    int m_kind;
};

template <> struct std::hash<ResourceName>
{
    std::size_t operator()(const ResourceName& key) const noexcept
    {
        return std::hash<std::wstring_view>{}(key.GetName()) ^
               static_cast<std::size_t>(static_cast<unsigned>(key.GetKind()));
    }
};

// One hash for both spellings callers use, so `unordered_map<ResourceName, unsigned>` and
// `unordered_map<ResourceName, unsigned, ResourceNameHash>` are the same type.
using ResourceNameHash = std::hash<ResourceName>;

// What a library's filler writes: name and kind to numeric id.
using ResourceNameMap = std::unordered_map<ResourceName, unsigned, ResourceNameHash>;
// What a library may give for its names: name and kind to text.
using ResourceTextMap = std::unordered_map<ResourceName, std::wstring, ResourceNameHash>;
