#pragma once
// The environment's drawing options: the pen of phantoms (colour number, width, style), and
// whether the cursor snaps to whole steps (cursor rounding). In memory, one set per process.
#include <cstdint>

struct EnvDrawOpt
{
    std::int32_t phantomColor = 0x00808080;
    int phantomWidth = 1;
    int phantomStyle = 2; // dashed
    bool cursorRounding = false;
};

inline EnvDrawOpt& GetEnvDrawOpt()
{
    static EnvDrawOpt options;
    return options;
}

inline bool GetCursorRounding()
{
    return GetEnvDrawOpt().cursorRounding;
}
