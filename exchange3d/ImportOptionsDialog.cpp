#include "exchange3d/ImportOptionsDialog.h"

#include "exchange3d/ConvData.h"
#include "exchange3d/ConvDataNames.h"
#include "exchange3d/D3DocumentConvType.h"
#include "filedialogs/MenuCommand.h"
#include "uishell/JournalDialog.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <optional>
#include <vector>

namespace converters {
namespace {

std::optional<bool> Flag(const std::wstring& value)
{
    if (value == L"1")
        return true;
    if (value == L"0")
        return false;
    return std::nullopt;
}

std::optional<double> Number(const std::wstring& value)
{
    wchar_t* end = nullptr;
    const double number = std::wcstod(value.c_str(), &end);
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The change a control makes, or none when it cannot take the value.
std::optional<std::function<void(ConvData&)>> Change(const std::wstring& name,
                                                     const std::wstring& value)
{
    if (name == L"stitchPrecision") {
        const std::optional<double> precision = Number(value);
        if (!precision || *precision <= 0.0)
            return std::nullopt;
        return [p = *precision](ConvData& o) { o.SetStitchPrecision(p); };
    }
    const std::optional<bool> on = Flag(value);
    if (!on)
        return std::nullopt;
    if (name == L"stitch")
        return [v = *on](ConvData& o) { o.SetStitchSurfaces(v); };
    if (name == L"componentFiles")
        return [v = *on](ConvData& o) { o.SetCreateComponentsFiles(v); };
    if (name == L"saveResult")
        return [v = *on](ConvData& o) { o.SetSaveResultDocument(v); };
    for (const names::NameEntry& entry : names::IoPermissionNames())
        if (entry.name == name && entry.name.starts_with(L"r"))
            return [v = *on, p = entry.value](ConvData& o) {
                o.SetIoPermission(static_cast<MbeIOPermiss>(p), v);
            };
    return std::nullopt;
}

} // namespace

bool ShowImportOptionsDialog(ConvData& options, const std::wstring& fileName)
{
    std::vector<std::function<void(ConvData&)>> changes;
    const bool confirmed = hostdialogs::RunJournalDialog(
        "importOptionsDialog", fileName, {},
        [&changes](const std::wstring& name, const std::wstring& value) {
            std::optional<std::function<void(ConvData&)>> change = Change(name, value);
            if (change)
                changes.push_back(std::move(*change));
            return change.has_value();
        });
    if (!confirmed)
        return false;
    for (const auto& change : changes)
        change(options);
    return true;
}

unsigned ImportOptionsMenuCommand(unsigned type)
{
    switch (type) {
    case conv_STEP:
        return 40013;
    case conv_IGES:
        return 40017;
    case conv_JT:
        return 40028;
    default:
        return type >= 100 && type <= 105 ? 40034 : 0;
    }
}

bool IsImportWithOptions(int type)
{
    const unsigned command = type < 0 ? 0 : ImportOptionsMenuCommand(static_cast<unsigned>(type));
    return command != 0 && opensave::GetMenuCommand() == command;
}

} // namespace converters
