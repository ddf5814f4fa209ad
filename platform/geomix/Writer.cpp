#include "geomix/Writer.h"

#include "basekit/IRefCounter.h"
#include "geomix/TapeBase.h"
#include "geomix/TapeClass.h"

#include <bit>
#include <limits>
#include <ostream>

namespace {

enum ObjectTag : std::uint8_t { nullObject = 0, newObject = 1, writtenObject = 2 };

constexpr char16_t replacementCharacter = 0xFFFD;

} // namespace

writer::writer(const VersionContainer& versions) : tape(versions) {}

writer::writer(std::ostream& out, const VersionContainer& versions) : tape(versions), m_out(&out) {}

void writer::writeBytes(const void* data, std::size_t size)
{
    if (!good() || size == 0)
        return;
    if (m_out) {
        m_out->write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!*m_out)
            setState(io::ioError);
        return;
    }
    const auto* bytes = static_cast<const std::byte*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void writer::WriteLittleEndian(std::uint64_t value, std::size_t size)
{
    std::byte bytes[8];
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    writeBytes(bytes, size);
}

void writer::writeBool(bool value)
{
    WriteLittleEndian(value ? 1 : 0, 1);
}

void writer::writeUInt64(std::uint64_t value)
{
    WriteLittleEndian(value, 8);
}

void writer::writeDouble(double value)
{
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void writer::writeCount(std::size_t count)
{
    if (!good())
        return;
    if (IsVersion16bit(MathVersion())) {
        setState(io::version);
    } else if (IsVersion64bit(MathVersion())) {
        writeUInt64(count);
    } else if (count > std::numeric_limits<std::uint32_t>::max()) {
        setState(io::overflow);
    } else {
        WriteLittleEndian(count, 4);
    }
}

void writer::__writeWchar(const wchar_t* text)
{
    __writeWcharT(text ? std::wstring_view(text) : std::wstring_view());
}

void writer::__writeWcharT(std::wstring_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (wchar_t ch : text) {
        const auto code = static_cast<std::uint32_t>(ch);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            units += replacementCharacter;
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    if (units.size() > std::numeric_limits<std::uint32_t>::max()) {
        setState(io::fail);
        return;
    }
    WriteLittleEndian(units.size(), 4);
    for (char16_t unit : units)
        WriteLittleEndian(unit, 2);
}

void writer::__writeChar(const char* text)
{
    __writeChar(text ? std::string_view(text) : std::string_view());
}

void writer::__writeChar(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        setState(io::fail);
        return;
    }
    WriteLittleEndian(text.size(), 2);
    writeBytes(text.data(), text.size());
}

void writer::writeObjectPointer(const TapeBase* object)
{
    if (!good())
        return;
    if (!object) {
        WriteLittleEndian(nullObject, 1);
        return;
    }
    if (const auto found = m_written.find(object); found != m_written.end()) {
        if (!found->second.finished) {
            setState(io::fail);
            return;
        }
        WriteLittleEndian(writtenObject, 1);
        WriteLittleEndian(found->second.number, 4);
        return;
    }
    if (m_depth >= maxDepth || m_objectCount == std::numeric_limits<std::uint32_t>::max()) {
        setState(io::fail);
        return;
    }
    const ClassDescriptor descriptor = object->GetClassDescriptor(GetVersionsContainer());
    const TapeClass* tapeClass = TapeClass::Find(descriptor.name);
    if (!tapeClass) {
        setState(io::badClass);
        return;
    }
    WriteLittleEndian(newObject, 1);
    __writeChar(descriptor.name);
    const std::uint32_t number = m_objectCount++;
    const bool tracked =
        object->IsRegistrable() && dynamic_cast<const IRefCounter*>(object) != nullptr;
    if (tracked)
        m_written[object] = Written{number, false};
    ++m_depth;
    const bool written = tapeClass->Write(*this, object);
    --m_depth;
    if (!written)
        setState(io::badClass);
    if (tracked)
        m_written[object].finished = true;
}
