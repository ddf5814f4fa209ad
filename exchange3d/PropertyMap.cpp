#include "exchange3d/PropertyMap.h"

#include "basekit/Utf8.h"
#include "prodmeta/ProductProperties.h"

#include <pugixml.hpp>

namespace converters {
namespace {
// Paths and texts cross pugixml's narrow interface as UTF-8.
std::string Narrow(std::wstring_view text)
{
    return strings::ToUtf8(text);
}

std::wstring Wide(const char* text)
{
    return strings::FromUtf8(text ? text : "");
}
} // namespace

const PropertyMap& GetPredefinedPropertyMap()
{
    thread_local const PropertyMap map{
        {L"SourceID", {L"marking", {}}},
        {L"SourceName", {L"name", {}}},
        {L"SourceDescription", {L"comment", {}}},
        {L"SourceAuthor", {L"author", {}}},
        {L"SourceOrganization", {L"organization", {}}},
        {L"SourceMass", {L"mass", {}}},
        {L"SourceDensity", {ProductProperties::GetPath(ProductProperties::densityType), {}}},
    };
    return map;
}

bool ReadPropertyMap(const std::filesystem::path& file, PropertyMap& map)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str(), pugi::parse_default, pugi::encoding_auto))
        return false;
    const pugi::xml_node properties = document.document_element().child("PropertiesMap");
    for (const pugi::xml_node property : properties.children("Property")) {
        map.push_back({Wide(property.attribute("SrcUniqueName").value()),
                       {Wide(property.attribute("DstUniqueName").value()),
                        std::filesystem::path(property.attribute("LibPath").value())}});
    }
    return true;
}

bool WritePropertyMap(const std::filesystem::path& file, const PropertyMap& map)
{
    pugi::xml_document document;
    pugi::xml_node properties = document.append_child("Import").append_child("PropertiesMap");
    for (const auto& [source, destination] : map) {
        pugi::xml_node property = properties.append_child("Property");
        property.append_attribute("SrcUniqueName") = Narrow(source).c_str();
        property.append_attribute("DstUniqueName") = Narrow(destination.name).c_str();
        property.append_attribute("LibPath") = destination.libPath.string().c_str();
    }
    return document.save_file(file.c_str(), "\t", pugi::format_default | pugi::format_write_bom,
                              pugi::encoding_utf8);
}
} // namespace converters
