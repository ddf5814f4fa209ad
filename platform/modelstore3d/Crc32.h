#pragma once
// CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320, initial and final value
// all ones). Crc32 of "123456789" is 0xCBF43926. Feeding data in pieces gives the same value
// as feeding it at once: Crc32(b, Crc32(a)) == Crc32(a + b).
#include <cstddef>
#include <cstdint>
#include <span>

std::uint32_t Crc32(std::span<const std::byte> data, std::uint32_t crc = 0);
