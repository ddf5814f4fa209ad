#pragma once
// The application's level-of-detail drawing options: whether drawing at a coarser level of
// detail is on, whether it waits for the mouse to rest, and how long (in the host timer's
// units). In memory only; off at start.
#include <cstdint>

struct LodDrawOpt
{
    std::int32_t lodOn = 0;
    std::int32_t mouseMoveDelayOn = 0;
    std::int32_t mouseMoveDelay = 0;

    static LodDrawOpt& Get();
};
