#pragma once
// The host's exchange options: the option-file path of each exchange format and direction
// (transfer type 0 import, 1 export); empty when the user keeps no option file for it.
#include <filesystem>
#include <map>
#include <utility>

namespace converters {
class Conv3DOptions
{
public:
    std::filesystem::path GetOptionsFilePath(unsigned convType, int transferType) const;
    void SetOptionsFilePath(unsigned convType, int transferType, std::filesystem::path path);

private:
    std::map<std::pair<unsigned, int>, std::filesystem::path> m_paths;
};

Conv3DOptions& GetConv3DOptions();
} // namespace converters
