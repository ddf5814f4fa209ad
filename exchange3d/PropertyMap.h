#pragma once
// The property map: source property names of an exchange file mapped to destination properties
// of the model (a unique name and, for a library's property, the library path).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace converters {
struct DestinationProperty
{
    std::wstring name;
    std::filesystem::path libPath;

    friend bool operator==(const DestinationProperty&, const DestinationProperty&) = default;
};

using PropertyMap = std::vector<std::pair<std::wstring, DestinationProperty>>;

// The calling thread's predefined map (seven entries); built on the thread's first call.
const PropertyMap& GetPredefinedPropertyMap();

// Appends the entries of the XML file to `map`; false, with `map` unchanged, when the file does
// not parse.
bool ReadPropertyMap(const std::filesystem::path& file, PropertyMap& map);
// Writes the map as an XML file (UTF-8 with a byte-order mark, tab indents); false on failure.
bool WritePropertyMap(const std::filesystem::path& file, const PropertyMap& map);
} // namespace converters
