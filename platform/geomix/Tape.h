#pragma once
// The base of the kernel's persistence streams (reader, writer): the versions the data are
// read or written in, and the stream's state.
//
// The state is a set of io bits and is sticky: once a bit is set the tape stays bad, reads
// after it give neutral values (0, false, empty, null) and writes do nothing, so a caller may
// run a whole sequence of reads and look at the state once at the end.
#include "geomix/VersionContainer.h"

#include <cstdint>

namespace io {
using state = std::uint32_t;
inline constexpr state good = 0;
inline constexpr state eof = 0x01;      // the data ended inside a value
inline constexpr state fail = 0x02;     // malformed data: unknown tag, bad reference, cycle, depth
inline constexpr state badMem = 0x04;   // a count larger than the data left or than the limit
inline constexpr state version = 0x08;  // a value the tape's version cannot hold
inline constexpr state badClass = 0x10; // an object of a class that is not registered
inline constexpr state ioError = 0x20;  // the underlying stream failed
inline constexpr state overflow = 0x800000; // a count above 32 bits in a 32-bit tape
} // namespace io

class tape
{
public:
    explicit tape(const VersionContainer& versions) : m_versions(versions) {}
    virtual ~tape() = default;
    tape(const tape&) = delete;
    tape& operator=(const tape&) = delete;

    std::uint32_t MathVersion() const { return m_versions.GetMathVersion(); }
    std::uint32_t AppVersion(unsigned long index = static_cast<unsigned long>(-1)) const
    {
        return m_versions.GetAppVersion(index);
    }
    const VersionContainer& GetVersionsContainer() const { return m_versions; }
    void SetVersionsContainer(const VersionContainer& versions) { m_versions = versions; }

    bool good() const { return m_state == io::good; }
    io::state state() const { return m_state; }
    // Adds bits to the state; they are never cleared.
    void setState(io::state bits) { m_state |= bits; }

private:
    VersionContainer m_versions;
    io::state m_state = io::good;
};
