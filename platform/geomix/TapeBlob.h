#pragma once
// A run of bytes on a tape, preceded by its length: what one party wrote in its own form, which
// a reader can pass over whole when it cannot make sense of it, so that what follows still
// reads. A reader takes the bytes as a tape of their own in the versions of the outer one.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geomix/Reader.h"
#include "geomix/Writer.h"

void WriteBlob(writer& out, std::span<const std::byte> bytes);
// The bytes, or nothing (the tape bad) when they are not all there.
std::optional<std::vector<std::byte>> ReadBlob(reader& in);

// What the item writes (its Write(writer&)), as a run of its own.
template <class Item>
void WriteItemBlob(writer& out, const Item& item)
{
    writer own(out.GetVersionsContainer());
    item.Write(own);
    WriteBlob(out, own.Bytes());
}

// Reads a run written by WriteItemBlob into the item (its Read(reader&), which must take the
// whole run); with no item the run is passed over. False when the run is not there (the tape
// bad) or the item does not read from it (the tape past the run).
template <class Item>
bool ReadItemBlob(reader& in, Item* item)
{
    std::optional<std::vector<std::byte>> bytes = ReadBlob(in);
    if (!bytes || !item)
        return bytes.has_value();
    reader own(std::move(*bytes), in.GetVersionsContainer());
    return item->Read(own) && own.eof();
}
