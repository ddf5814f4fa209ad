#pragma once
// A 16-byte class identifier. The nil UUID (all zero) is a valid value: several classes may
// share it, so it identifies nothing on its own.
#include <array>
#include <cstdint>

struct MbUuid
{
    std::array<std::uint8_t, 16> data{};

    bool IsNil() const
    {
        for (std::uint8_t b : data)
            if (b != 0)
                return false;
        return true;
    }
    friend bool operator==(const MbUuid&, const MbUuid&) = default;
};
