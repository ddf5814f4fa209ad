#pragma once
// A set of flags over an enumeration whose values are bit numbers: flag n is bit n of one
// 64-bit word (a value is taken modulo 64). Made empty or from the raw word; a plain value.
#include <cstdint>

template <class E> class BitFlags
{
public:
    constexpr BitFlags() = default;
    constexpr explicit BitFlags(std::uint64_t bits) : m_bits(bits) {}

    constexpr bool Test(E flag) const { return (m_bits & Bit(flag)) != 0; }

private:
    static constexpr std::uint64_t Bit(E flag)
    {
        return std::uint64_t{1} << (static_cast<std::uint64_t>(flag) % 64);
    }

    std::uint64_t m_bits = 0;
};
