#pragma once
// The folder the host loads its OpenGL shaders from; empty when it has none (the built-in
// shaders are used). UI thread only.
#include <filesystem>

namespace vx::gl {

inline std::filesystem::path& ShadersPathSetting()
{
    static std::filesystem::path path;
    return path;
}

inline std::filesystem::path GetShadersPath()
{
    return ShadersPathSetting();
}

inline void SetShadersPath(std::filesystem::path path)
{
    ShadersPathSetting() = std::move(path);
}

} // namespace vx::gl
