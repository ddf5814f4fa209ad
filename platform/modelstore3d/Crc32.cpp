#include "modelstore3d/Crc32.h"

#include <array>

namespace {

// Eight tables: table[k][n] is the CRC of byte n followed by k zero bytes, so eight bytes are
// folded in per step (documents are megabytes, and the checksum runs on every save and open).
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables()
{
    Tables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < tables.size(); ++k)
        for (std::uint32_t n = 0; n < 256; ++n)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    return tables;
}

constexpr Tables tables = MakeTables();

std::uint32_t Byte(std::span<const std::byte> data, std::size_t i)
{
    return static_cast<std::uint32_t>(data[i]);
}

} // namespace

std::uint32_t Crc32(std::span<const std::byte> data, std::uint32_t crc)
{
    crc = ~crc;
    std::size_t i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        const std::uint32_t low = crc ^ (Byte(data, i) | Byte(data, i + 1) << 8 |
                                         Byte(data, i + 2) << 16 | Byte(data, i + 3) << 24);
        crc = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
              tables[4][low >> 24] ^ tables[3][Byte(data, i + 4)] ^ tables[2][Byte(data, i + 5)] ^
              tables[1][Byte(data, i + 6)] ^ tables[0][Byte(data, i + 7)];
    }
    for (; i < data.size(); ++i)
        crc = tables[0][(crc ^ Byte(data, i)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
