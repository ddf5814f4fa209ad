#include "exchange3d/FileSelection.h"

#include "exchange3d/ExchangeResources.h"
#include "exchange3d/LegacyText.h"
#include "filedialogs/SelectFileName.h"

namespace converters::utils {
std::pair<std::filesystem::path, bool> SelectFile(SelectFileMode mode, const std::wstring& filter,
                                                  HWND__* window, const wchar_t* initialName)
{
    std::wstring name = initialName ? initialName : L"";
    opensave::SelectFileRequest request;
    request.mode =
        mode == SelectFileMode::open ? opensave::DialogMode::open : opensave::DialogMode::save;
    request.defaultExtension = L" ";
    request.filter = filter;
    request.module = ExchangeModule();
    request.owner = window;
    const bool confirmed = opensave::SelectFileName(name, request);
    return {confirmed ? TextPath(name) : std::filesystem::path(), confirmed};
}

std::pair<std::filesystem::path, bool> SelectFile(SelectFileMode mode, int filterId, HWND__* window,
                                                  const wchar_t* initialName)
{
    return SelectFile(mode, ResourceText(static_cast<unsigned>(filterId)), window, initialName);
}
} // namespace converters::utils
