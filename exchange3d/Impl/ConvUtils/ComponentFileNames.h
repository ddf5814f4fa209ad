#pragma once
// Free file names for component documents and the result document of an import: from the
// component's name made safe for file names, or from the default base name and a running number.
#include <cstddef>
#include <string>

namespace converters::utils {

// Longest component name used in a file name; a longer one is cut before anything is tested.
inline constexpr std::size_t maxComponentNameLength = 240;

// The full path of a free file name in the folder, written to the buffer (at most maxLength
// characters with the terminating zero). Named: "<name>.<ext>", and when that is taken and the
// numbered counter is not 0, "<name>_<n>.<ext>" from the counter on (the counter keeps the free
// number). Unnamed: "<default>_<n>.<ext>" with the unnamed counter, advanced after every try.
// False, the buffer untouched, when no free name is found or the free path does not fit the
// buffer whole: a path is never cut after it was tested.
bool MakeComponentFileName(wchar_t* buffer, std::size_t maxLength, const wchar_t* folder,
                           const wchar_t* componentName, const wchar_t* extension,
                           unsigned& unnamedCounter, unsigned& numberedCounter);

// The folder and the file name joined; the file name alone without a folder.
std::wstring MakeFullPath(const std::wstring& folder, const std::wstring& fileName);

// A file of that path exists, or an open 3D document has that file name.
bool IsFileNameTaken(const std::wstring& path);

// Leading white space skipped, carriage returns and line feeds dropped, every other control
// character and each of < | * : / \ " > ? replaced by an underscore.
std::wstring MakeFileNameSafe(const std::wstring& name);

} // namespace converters::utils
