#include "workspace3d/Utilities/PLMSettings.h"

#include <unordered_map>

namespace PLM {
namespace {

using SettingsTable = std::unordered_map<std::wstring, PLMSettings>;

SettingsTable& Table()
{
    static SettingsTable table = [] {
        SettingsTable t;
        t.max_load_factor(1.0f);
        return t;
    }();
    return table;
}

} // namespace

const PLMSettings& PLMSettings::GetDefaultValues()
{
    static const PLMSettings defaults;
    return defaults;
}

PLMSettings& PLMSettings::SetEmptyValues()
{
    static PLMSettings scratch;
    scratch = GetDefaultValues();
    return scratch;
}

const PLMSettings& PLMSettings::GetPLMSettings(const std::wstring& documentKey)
{
    if (documentKey.empty())
        return GetDefaultValues();
    const SettingsTable& table = Table();
    const auto found = table.find(documentKey);
    return found == table.end() ? GetDefaultValues() : found->second;
}

PLMSettings& PLMSettings::SetPLMSettings(const std::wstring& documentKey)
{
    if (documentKey.empty())
        return SetEmptyValues();
    return Table().try_emplace(documentKey, GetDefaultValues()).first->second;
}

bool PLMSettings::IsPLMAvailability() const
{
    return status.available || changes.available || version.available || author.available ||
           blocked.available || session.available || accessLevel.available || condition.available;
}

} // namespace PLM
