#include "geomix/Reader.h"

#include "basekit/IRefCounter.h"
#include "basekit/Utf8.h"
#include "geomix/TapeBase.h"
#include "geomix/TapeClass.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>

namespace {

enum ObjectTag : std::uint8_t { nullObject = 0, newObject = 1, writtenObject = 2 };

constexpr wchar_t replacementCharacter = 0xFFFD;

std::vector<std::byte> ReadAll(std::istream& in, bool& failed)
{
    std::vector<std::byte> data;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto* bytes = reinterpret_cast<const std::byte*>(buffer);
        data.insert(data.end(), bytes, bytes + in.gcount());
    }
    failed = in.bad();
    return data;
}

} // namespace

reader::reader(std::vector<std::byte> data, const VersionContainer& versions)
    : tape(versions), m_data(std::move(data))
{
}

reader::reader(std::istream& in, const VersionContainer& versions) : tape(versions)
{
    bool failed = false;
    m_data = ReadAll(in, failed);
    if (failed)
        setState(io::ioError);
}

reader::~reader()
{
    // Newest first, so that an object is let go before the objects it was read after.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if (it->counted)
            it->counted->Release();
}

bool reader::readBytes(void* data, std::size_t size)
{
    if (size == 0)
        return good();
    if (good() && size > Remaining())
        setState(io::eof);
    if (!good()) {
        std::memset(data, 0, size);
        return false;
    }
    std::memcpy(data, m_data.data() + m_position, size);
    m_position += size;
    return true;
}

std::uint64_t reader::ReadLittleEndian(std::size_t size)
{
    std::uint8_t bytes[8] = {};
    readBytes(bytes, size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

bool reader::readBool()
{
    const std::uint64_t value = ReadLittleEndian(1);
    if (value > 1) {
        setState(io::fail);
        return false;
    }
    return value == 1;
}

std::uint64_t reader::readUInt64()
{
    return ReadLittleEndian(8);
}

double reader::readDouble()
{
    return std::bit_cast<double>(ReadLittleEndian(8));
}

std::size_t reader::readCount(std::size_t minElementSize)
{
    if (!good())
        return 0;
    if (IsVersion16bit(MathVersion())) {
        setState(io::version);
        return 0;
    }
    const std::uint64_t count = ReadLittleEndian(IsVersion64bit(MathVersion()) ? 8 : 4);
    const std::size_t unit = minElementSize == 0 ? 1 : minElementSize;
    if (count > maxCount || count > Remaining() / unit) {
        setState(io::badMem);
        return 0;
    }
    return static_cast<std::size_t>(count);
}

bool reader::readWString(std::wstring& text)
{
    text.clear();
    const std::uint64_t count = ReadLittleEndian(4);
    if (!good())
        return false;
    if (count > maxCount || count > Remaining() / 2) {
        setState(io::badMem);
        return false;
    }
    text.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto unit = static_cast<std::uint32_t>(ReadLittleEndian(2));
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
            const std::size_t mark = m_position;
            const auto low = static_cast<std::uint32_t>(ReadLittleEndian(2));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
            m_position = mark; // not a pair: read the next unit on its own
        }
        text +=
            unit >= 0xD800 && unit <= 0xDFFF ? replacementCharacter : static_cast<wchar_t>(unit);
    }
    if (!good()) {
        text.clear();
        return false;
    }
    return true;
}

bool reader::readString(std::string& text)
{
    text.clear();
    const std::uint64_t count = ReadLittleEndian(2);
    if (!good())
        return false;
    if (count > Remaining()) {
        setState(io::badMem);
        return false;
    }
    text.assign(reinterpret_cast<const char*>(m_data.data() + m_position),
                static_cast<std::size_t>(count));
    m_position += static_cast<std::size_t>(count);
    return true;
}

TapeBase* reader::readObjectPointer()
{
    const std::uint64_t tag = ReadLittleEndian(1);
    if (!good())
        return nullptr;
    switch (tag) {
    case nullObject:
        return nullptr;
    case newObject:
        return ReadNewObject();
    case writtenObject:
        return ReadWrittenObject();
    default:
        setState(io::fail);
        return nullptr;
    }
}

TapeBase* reader::ReadNewObject()
{
    std::string name;
    if (!readString(name))
        return nullptr;
    if (m_depth >= maxDepth) {
        setState(io::fail);
        return nullptr;
    }
    const TapeClass* tapeClass = TapeClass::Find(name);
    if (!tapeClass) {
        setState(io::badClass);
        return nullptr;
    }
    TapeBase* object = tapeClass->Create();
    if (!object) {
        setState(io::fail);
        return nullptr;
    }
    const auto* counted = dynamic_cast<const IRefCounter*>(object);
    if (counted)
        counted->AddRef();
    const std::size_t index = m_objects.size();
    m_objects.push_back(Created{object, counted, false});

    ++m_depth;
    const bool read = tapeClass->Read(*this, object);
    --m_depth;
    if (!read)
        setState(io::badClass);
    m_objects[index].finished = true;
    if (good())
        return object;
    // Half read: nobody may see it. No reference to it can exist, because references to
    // unfinished objects are refused.
    DiscardCreated(index);
    return nullptr;
}

TapeBase* reader::ReadWrittenObject()
{
    const std::uint64_t number = ReadLittleEndian(4);
    if (!good())
        return nullptr;
    if (number >= m_objects.size() || !m_objects[number].finished || !m_objects[number].counted) {
        setState(io::fail);
        return nullptr;
    }
    return m_objects[number].object;
}

void reader::DiscardCreated(std::size_t index)
{
    if (index >= m_objects.size() || m_objects[index].counted)
        return;
    delete m_objects[index].object;
    m_objects[index].object = nullptr;
}

std::unique_ptr<reader> CreateReader(const wchar_t* fileName)
{
    if (!fileName)
        return nullptr;
    std::ifstream file(strings::ToUtf8(fileName), std::ios::binary);
    if (!file)
        return nullptr;
    auto in = std::make_unique<reader>(file);
    if (!in->good())
        return nullptr;
    return in;
}
