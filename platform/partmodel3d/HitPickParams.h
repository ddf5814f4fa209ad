#pragma once
// What a pick along a ray takes in beside the model's own objects, as a find filter asks for
// it: two words that callers pass through unchanged. The defaults are those of a filter that
// asks for nothing special (0, 2).
#include <cstdint>

struct HitPickParams
{
    // Low byte not 0: the sketches of the edit component take part.
    std::uint32_t sketches = 0;
    // Not 0: the bodies of the edit component take part; 0x8 also keeps objects of painter type
    // 145 in the filtered lists.
    std::uint32_t bodies = 2;
};
