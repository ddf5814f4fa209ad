#pragma once
// Where the host keeps things on this machine.
#include <string>

// The first directory the host loads system libraries and plug-ins from. Set by the host at
// start-up; until then the directory of the running program.
std::wstring GetSystemFirstLibsPath();
void SetSystemFirstLibsPath(const std::wstring& path);

// The user's roaming application-data directory ($XDG_CONFIG_HOME, else ~/.config).
std::wstring RoamingAppDataDir();

// Whether a file (mode 0) or a directory (mode 1) exists at the path.
bool IsFileExist(const std::wstring& path, int mode);
