#include "prefstore/Conv3DOptions.h"

namespace converters {
std::filesystem::path Conv3DOptions::GetOptionsFilePath(unsigned convType, int transferType) const
{
    const auto found = m_paths.find({convType, transferType});
    return found == m_paths.end() ? std::filesystem::path() : found->second;
}

void Conv3DOptions::SetOptionsFilePath(unsigned convType, int transferType,
                                       std::filesystem::path path)
{
    if (path.empty())
        m_paths.erase({convType, transferType});
    else
        m_paths[{convType, transferType}] = std::move(path);
}

Conv3DOptions& GetConv3DOptions()
{
    static Conv3DOptions options;
    return options;
}
} // namespace converters
