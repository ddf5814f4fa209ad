#include "basekit/SystemPaths.h"

#include "basekit/Utf8.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

namespace {
std::mutex s_mutex;
std::optional<std::wstring> s_firstLibsPath;

std::wstring ProgramDirectory()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::wstring() : strings::FromUtf8(program.parent_path().string());
}
} // namespace

std::wstring GetSystemFirstLibsPath()
{
    std::lock_guard lock(s_mutex);
    if (!s_firstLibsPath)
        s_firstLibsPath = ProgramDirectory();
    return *s_firstLibsPath;
}

void SetSystemFirstLibsPath(const std::wstring& path)
{
    std::lock_guard lock(s_mutex);
    s_firstLibsPath = path;
}

std::wstring RoamingAppDataDir()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return strings::FromUtf8(config);
    if (const char* home = std::getenv("HOME"); home && *home)
        return strings::FromUtf8(std::string(home) + "/.config");
    return {};
}

bool IsFileExist(const std::wstring& path, int mode)
{
    std::error_code error;
    const std::filesystem::path p(strings::ToUtf8(path));
    return mode == 1 ? std::filesystem::is_directory(p, error)
                     : std::filesystem::is_regular_file(p, error);
}
