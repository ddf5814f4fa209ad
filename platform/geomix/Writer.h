#pragma once
// The output tape: writes values little-endian into memory (Bytes) or through to a stream.
//
// Encodings: integers as their own width, doubles as IEEE 754 binary64, bools as one byte 0/1,
// counts as 64 bits in 64-bit versions and as 32 bits otherwise (a count above 32 bits then
// sets io::overflow; a 16-bit version holds no counts and sets io::version), wide strings as a
// 32-bit count of UTF-16 units followed by the units, byte strings as a 16-bit count followed
// by the bytes.
//
// Objects (writeObjectPointer): a tag byte; 0 null; 1 a new object: its class name as a byte
// string, then what its class writes; 2 a reference to an object written earlier on this tape:
// its 32-bit number in order of writing. Counted objects (IRefCounter) are written once and
// referenced after that, unless made non-registrable; uncounted objects have one owner each and
// are written in full wherever they occur. Writing a reference to an object whose own writing
// has not finished (a cycle) sets io::fail: a tape holds no cycles, so what it holds can always
// be read back. Nesting deeper than maxDepth objects also sets io::fail.
//
// Once the state is bad nothing more is written.
#include "geomix/Tape.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TapeBase;

class writer : public tape
{
public:
    static constexpr std::size_t maxDepth = 1024;

    // Into memory.
    explicit writer(const VersionContainer& versions = VersionContainer::defaultVersionContainer());
    // Through to the stream, which must outlive the writer; a failing stream sets io::ioError.
    explicit writer(std::ostream& out,
                    const VersionContainer& versions = VersionContainer::defaultVersionContainer());

    // What was written into memory (empty for a stream tape).
    const std::vector<std::byte>& Bytes() const { return m_bytes; }

    void writeBytes(const void* data, std::size_t size);
    void writeBool(bool value);
    void writeUInt64(std::uint64_t value);
    void writeDouble(double value);
    void writeCount(std::size_t count);
    // Wide strings (null writes the empty string). Characters that UTF-16 cannot carry (lone
    // surrogates, values above U+10FFFF) are written as U+FFFD.
    void __writeWchar(const wchar_t* text);
    void __writeWcharT(std::wstring_view text);
    // A byte string of at most 65535 bytes; a longer one sets io::fail (null writes empty).
    void __writeChar(const char* text);
    void __writeChar(std::string_view text);
    void writeObjectPointer(const TapeBase* object);

    template <std::integral T>
    requires(!std::same_as<T, bool>) writer& operator<<(T value)
    {
        WriteLittleEndian(static_cast<std::uint64_t>(value), sizeof(T));
        return *this;
    }
    writer& operator<<(bool value)
    {
        writeBool(value);
        return *this;
    }
    writer& operator<<(double value)
    {
        writeDouble(value);
        return *this;
    }
    writer& operator<<(std::wstring_view text)
    {
        __writeWcharT(text);
        return *this;
    }
    writer& operator<<(const wchar_t* text)
    {
        __writeWchar(text);
        return *this;
    }
    // A pointer would otherwise convert to bool; objects go through writeObjectPointer and byte
    // strings through __writeChar.
    template <class T> writer& operator<<(const T*) = delete;

private:
    struct Written
    {
        std::uint32_t number;
        bool finished;
    };

    void WriteLittleEndian(std::uint64_t value, std::size_t size);

    std::ostream* m_out = nullptr;
    std::vector<std::byte> m_bytes;
    std::unordered_map<const TapeBase*, Written> m_written;
    std::uint32_t m_objectCount = 0;
    std::size_t m_depth = 0;
};
