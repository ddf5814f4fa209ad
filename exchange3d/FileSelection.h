#pragma once
// Choosing a file in the host's open or save dialog for the option dialogs.
#include <filesystem>
#include <string>
#include <utility>

struct HWND__;

namespace converters::utils {
enum class SelectFileMode { save = 0, open = 1 };

// The chosen file (empty when none) and whether the user confirmed.
std::pair<std::filesystem::path, bool> SelectFile(SelectFileMode mode, const std::wstring& filter,
                                                  HWND__* window, const wchar_t* initialName);
// The same with the filter given as a string resource of the exchange library.
std::pair<std::filesystem::path, bool> SelectFile(SelectFileMode mode, int filterId, HWND__* window,
                                                  const wchar_t* initialName);
} // namespace converters::utils
