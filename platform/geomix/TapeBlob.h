#pragma once
// A run of bytes on a tape, preceded by its length: what one party wrote in its own form, which
// a reader can pass over whole when it cannot make sense of it, so that what follows still
// reads. A reader takes the bytes as a tape of their own in the versions of the outer one.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class reader;
class writer;

void WriteBlob(writer& out, std::span<const std::byte> bytes);
// The bytes, or nothing (the tape bad) when they are not all there.
std::optional<std::vector<std::byte>> ReadBlob(reader& in);
