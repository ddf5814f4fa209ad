#pragma once
// The versions an object or a tape was made with: entry 0 is the kernel's math version, the
// entries after it are application versions (entry 1 the application's own). Reading code
// compares them with its gates to know which rules made the data. A new container holds the
// current versions, the same as defaultVersionContainer().
#include <cstddef>
#include <cstdint>
#include <vector>

// Versions written by this kernel: math 19.0 (2-byte major, 2-byte minor build) and the
// application's document version.
inline constexpr std::uint32_t currentMathVersion = 0x13000001;
inline constexpr std::uint32_t currentAppVersion = 0x1A000001;

// Legacy streams below this math version store bools as 16-bit words and hold no ints or counts.
inline constexpr std::uint32_t firstMathVersion32bit = 0x06000000;
// From this math version on, counts are 64-bit.
inline constexpr std::uint32_t firstMathVersion64bit = 0x0F000000;

inline bool IsVersion16bit(std::uint32_t mathVersion)
{
    return mathVersion < firstMathVersion32bit;
}
inline bool IsVersion64bit(std::uint32_t mathVersion)
{
    return mathVersion >= firstMathVersion64bit;
}

class VersionContainer
{
public:
    // At most this many entries are kept or read (a math version and application versions).
    static constexpr std::size_t maxCount = 16;

    VersionContainer();
    // These entries (at most maxCount); an empty list gives the current versions.
    explicit VersionContainer(std::vector<std::uint32_t> versions);
    static const VersionContainer& defaultVersionContainer();

    std::uint32_t GetMathVersion() const { return m_versions[0]; }
    // Application version number `index` (0 is the application's own); all bits set asks for the
    // newest one. 0 when there is none.
    std::uint32_t GetAppVersion(unsigned long index = static_cast<unsigned long>(-1)) const;
    // Sets entry `index` (0 = math version), growing the container with zero entries; false
    // beyond maxCount.
    bool SetVersion(std::size_t index, std::uint32_t version);

    std::size_t Count() const { return m_versions.size(); }
    std::uint32_t GetVersion(std::size_t index) const;

    friend bool operator==(const VersionContainer&, const VersionContainer&) = default;

private:
    std::vector<std::uint32_t> m_versions;
};
