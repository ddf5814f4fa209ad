#include "geomix/TapeBlob.h"

#include "geomix/Reader.h"
#include "geomix/Writer.h"

void WriteBlob(writer& out, std::span<const std::byte> bytes)
{
    out.writeCount(bytes.size());
    out.writeBytes(bytes.data(), bytes.size());
}

std::optional<std::vector<std::byte>> ReadBlob(reader& in)
{
    std::vector<std::byte> bytes(in.readCount());
    if (!in.readBytes(bytes.data(), bytes.size()) || !in.good())
        return std::nullopt;
    return bytes;
}
