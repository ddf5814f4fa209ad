#pragma once
// Bob Jenkins' 1996 hash for table lookup ("lookup2": golden-ratio start 0x9e3779b9, 12-byte
// blocks, the length added before the last mix). Names, paths and keys throughout the system
// are hashed with it and the initial value 31415926, over their 32-bit ids as little-endian
// bytes, so the values agree across libraries and runs.
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::uint32_t nameHashInitValue = 31415926;

std::uint32_t HashLookup2(std::span<const std::byte> bytes, std::uint32_t initValue);
// The ids taken as 4 little-endian bytes each.
std::uint32_t HashLookup2(std::span<const std::uint32_t> ids,
                          std::uint32_t initValue = nameHashInitValue);
