#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"

#include "basekit/SystemPaths.h"
#include "exchange3d/ExchangeResources.h"
#include "filemodel/VexlorDocRegistrar.h"
#include "filemodel/VexlorDocument.h"

#include <cwctype>
#include <filesystem>
#include <optional>

namespace converters::utils {
namespace {
constexpr unsigned defaultBaseNameId = 1851; // IDS_IMPORTED_DOCUMENT

bool Write(wchar_t* buffer, std::size_t maxLength, const std::wstring& path)
{
    if (path.size() + 1 > maxLength)
        return false;
    path.copy(buffer, path.size());
    buffer[path.size()] = L'\0';
    return true;
}
} // namespace

std::wstring MakeFullPath(const std::wstring& folder, const std::wstring& fileName)
{
    if (folder.empty())
        return fileName;
    return (std::filesystem::path(folder) / fileName).wstring();
}

bool IsFileNameTaken(const std::wstring& path)
{
    if (IsFileExist(path, 0))
        return true;
    for (const VexlorDocument* document : VexlorDocRegistrar::Get().GetDocuments())
        if (document && !document->GetFileName().empty() && document->GetFileName() == path)
            return true;
    return false;
}

std::wstring MakeFileNameSafe(const std::wstring& name)
{
    std::wstring safe;
    std::size_t start = 0;
    while (start < name.size() && std::iswspace(name[start]))
        ++start;
    for (std::size_t i = start; i < name.size(); ++i) {
        const wchar_t c = name[i];
        if (c == L'\r' || c == L'\n')
            continue;
        const bool reserved = std::wstring_view(L"<|*:/\\\">?").find(c) != std::wstring_view::npos;
        safe += (reserved || std::iswcntrl(c)) ? L'_' : c;
    }
    return safe;
}

bool MakeComponentFileName(wchar_t* buffer, std::size_t maxLength, const wchar_t* folder,
                           const wchar_t* componentName, const wchar_t* extension,
                           unsigned& unnamedCounter, unsigned& numberedCounter)
{
    const std::wstring dir = folder ? folder : L"";
    const std::wstring ext = extension ? extension : L"";
    std::optional<std::wstring> free;
    if (componentName && *componentName) {
        const std::wstring name =
            std::wstring(componentName).substr(0, maxComponentNameLength);
        std::wstring candidate = MakeFullPath(dir, name + L"." + ext);
        if (!IsFileNameTaken(candidate)) {
            free = candidate;
        } else if (numberedCounter != 0) {
            for (;;) {
                candidate = MakeFullPath(
                    dir, name + L"_" + std::to_wstring(numberedCounter) + L"." + ext);
                if (!IsFileNameTaken(candidate)) {
                    free = candidate;
                    break;
                }
                if (++numberedCounter == 0)
                    break;
            }
        }
    } else {
        const std::wstring base = ResourceText(defaultBaseNameId);
        do {
            const std::wstring candidate =
                MakeFullPath(dir, base + L"_" + std::to_wstring(unnamedCounter) + L"." + ext);
            ++unnamedCounter;
            if (!IsFileNameTaken(candidate)) {
                free = candidate;
                break;
            }
        } while (unnamedCounter != 0);
    }
    return free && Write(buffer, maxLength, *free);
}

} // namespace converters::utils
