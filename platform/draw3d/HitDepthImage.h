#pragma once
// Depths of the pixels around a pick point, as the selection pass leaves them: the pixel at
// column c and row r from the origin is element r * width + c. Viewport pixels (y up); depths
// as DrawData3D has them (1 is the background).
#include <cstdint>
#include <vector>

struct HitDepthImage
{
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<float> depths;

    // The depth at a pixel given from the origin; 1 outside the image.
    float At(std::int64_t column, std::int64_t row) const
    {
        if (column < 0 || row < 0 || column >= std::int64_t(width) || row >= std::int64_t(height))
            return 1.0f;
        return depths[std::size_t(row) * width + std::size_t(column)];
    }
};
