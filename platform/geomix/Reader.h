#pragma once
// The input tape: reads what writer wrote (the encodings are described there) from memory, or
// from a stream read to its end when the reader is made.
//
// Every read is checked. A value that runs past the data sets io::eof; a count or a string
// length larger than the data left could hold, or than maxCount, sets io::badMem before
// anything is allocated; an unknown object tag, a reference to an object not read (or not yet
// finished), or nesting deeper than maxDepth sets io::fail; a class name that is not registered
// sets io::badClass. The state is sticky, and every read after it answers the neutral value.
//
// Objects: readObjectPointer creates each new object through its registered class and answers
// it; a reference answers the object read earlier. Only counted objects (IRefCounter) are
// shared: the reader holds a reference to each it created until it is destroyed, and a holder
// that keeps one takes its own. An uncounted object belongs to the caller once answered, and a
// reference to one is refused (io::fail), so no uncounted object is answered twice. An object
// whose reading leaves the tape bad is not answered (null): an uncounted one is deleted at
// once, a counted one when the reader lets it go. Class readers use readObject<T>, which also
// refuses an object of another class (io::badClass) and disposes of it.
#include "geomix/Tape.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class TapeBase;
class IRefCounter;

class reader : public tape
{
public:
    static constexpr std::size_t maxDepth = 1024;
    static constexpr std::size_t maxCount = std::size_t{1} << 28;

    explicit reader(std::vector<std::byte> data,
                    const VersionContainer& versions = VersionContainer::defaultVersionContainer());
    // Reads the stream to its end now; a failing stream sets io::ioError.
    explicit reader(std::istream& in,
                    const VersionContainer& versions = VersionContainer::defaultVersionContainer());
    ~reader() override;

    // True when every byte has been read.
    bool eof() const { return m_position == m_data.size(); }
    std::size_t Remaining() const { return m_data.size() - m_position; }

    // Fills data with size bytes; false (data zeroed) when they are not there.
    bool readBytes(void* data, std::size_t size);
    bool readBool();
    std::uint64_t readUInt64();
    double readDouble();
    // A count of elements that take at least minElementSize bytes each on the tape: checked
    // against the bytes left and maxCount (io::badMem, answer 0). A 16-bit version holds no
    // counts (io::version, answer 0).
    std::size_t readCount(std::size_t minElementSize = 1);
    // False (and the string empty) when the tape is or goes bad. Unpaired UTF-16 surrogates
    // become U+FFFD.
    bool readWString(std::wstring& text);
    bool readString(std::string& text);
    TapeBase* readObjectPointer();
    template <class T> T* readObject()
    {
        const std::size_t created = m_objects.size();
        TapeBase* object = readObjectPointer();
        if (!object)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(object))
            return typed;
        setState(io::badClass);
        DiscardCreated(created);
        return nullptr;
    }

    template <std::integral T>
    requires(!std::same_as<T, bool>) reader& operator>>(T& value)
    {
        value = static_cast<T>(ReadLittleEndian(sizeof(T)));
        return *this;
    }
    reader& operator>>(bool& value)
    {
        value = readBool();
        return *this;
    }
    reader& operator>>(double& value)
    {
        value = readDouble();
        return *this;
    }
    reader& operator>>(std::wstring& text)
    {
        readWString(text);
        return *this;
    }

private:
    struct Created
    {
        TapeBase* object;
        const IRefCounter* counted; // the reader's reference, or null for an uncounted object
        bool finished;
    };

    std::uint64_t ReadLittleEndian(std::size_t size);
    TapeBase* ReadNewObject();
    TapeBase* ReadWrittenObject();
    // Deletes the uncounted object created as number `index` (if any); nobody holds it yet.
    void DiscardCreated(std::size_t index);

    std::vector<std::byte> m_data;
    std::size_t m_position = 0;
    std::vector<Created> m_objects;
    std::size_t m_depth = 0;
};

// A reader over the whole file (the name in UTF-32, converted to UTF-8 for the system), owned
// by the caller; null when the file cannot be read.
std::unique_ptr<reader> CreateReader(const wchar_t* fileName);
