#include "geomix/Lookup2.h"

#include <bit>

namespace {

// clang-format off
void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    a -= b; a -= c; a ^= (c >> 13);
    b -= c; b -= a; b ^= (a << 8);
    c -= a; c -= b; c ^= (b >> 13);
    a -= b; a -= c; a ^= (c >> 12);
    b -= c; b -= a; b ^= (a << 16);
    c -= a; c -= b; c ^= (b >> 5);
    a -= b; a -= c; a ^= (c >> 3);
    b -= c; b -= a; b ^= (a << 10);
    c -= a; c -= b; c ^= (b >> 15);
}
// clang-format on

std::uint32_t Byte(const std::byte* k, std::size_t i, int shift)
{
    return static_cast<std::uint32_t>(k[i]) << shift;
}

std::uint32_t Word(const std::byte* k)
{
    return Byte(k, 0, 0) + Byte(k, 1, 8) + Byte(k, 2, 16) + Byte(k, 3, 24);
}

} // namespace

std::uint32_t HashLookup2(std::span<const std::byte> bytes, std::uint32_t initValue)
{
    std::uint32_t a = 0x9e3779b9;
    std::uint32_t b = 0x9e3779b9;
    std::uint32_t c = initValue;
    const std::byte* k = bytes.data();
    std::size_t left = bytes.size();
    while (left >= 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        k += 12;
        left -= 12;
    }
    c += static_cast<std::uint32_t>(bytes.size());
    // The low byte of c carries the length, so the tail's bytes 8-10 start at bit 8.
    // clang-format off
    switch (left) {
    case 11: c += Byte(k, 10, 24); [[fallthrough]];
    case 10: c += Byte(k, 9, 16); [[fallthrough]];
    case 9: c += Byte(k, 8, 8); [[fallthrough]];
    case 8: b += Byte(k, 7, 24); [[fallthrough]];
    case 7: b += Byte(k, 6, 16); [[fallthrough]];
    case 6: b += Byte(k, 5, 8); [[fallthrough]];
    case 5: b += Byte(k, 4, 0); [[fallthrough]];
    case 4: a += Byte(k, 3, 24); [[fallthrough]];
    case 3: a += Byte(k, 2, 16); [[fallthrough]];
    case 2: a += Byte(k, 1, 8); [[fallthrough]];
    case 1: a += Byte(k, 0, 0); break;
    default: break;
    }
    // clang-format on
    Mix(a, b, c);
    return c;
}

std::uint32_t HashLookup2(std::span<const std::uint32_t> ids, std::uint32_t initValue)
{
    static_assert(std::endian::native == std::endian::little,
                  "ids are hashed as their little-endian bytes");
    return HashLookup2(std::as_bytes(ids), initValue);
}
