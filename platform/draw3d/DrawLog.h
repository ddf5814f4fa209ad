#pragma once
// What a drawing tool was asked to do: every call with the tool's state as it stood after the
// call. Tests read the log instead of pixels.
#include "geomix/MbMatrix3D.h"

#include <cstdint>
#include <string>
#include <vector>

class IfSomething;

// The pen the next lines are drawn with. The system pen takes a logic operation; the object's
// own pen (WantPen) and the hidden-line pen keep theirs at -1.
struct D3Pen
{
    enum class Kind : std::uint8_t { none, system, own, hidden };

    Kind kind = Kind::none;
    int logicOp = -1;
    std::int32_t color = -1;
    int width = 0;
    int style = 0;

    bool operator==(const D3Pen&) const = default;
};

struct D3DrawState
{
    std::uint32_t attributes = 0;
    D3Pen pen;
    MbMatrix3D modelMatrix;
    MbMatrix3D sketchMatrix;
    std::size_t componentDepth = 0;
    const IfSomething* component = nullptr; // the innermost pushed one
    bool immediate = false;
    bool group = false;
    bool temporary = false;
    bool orientation = false;
    double transparency = 0.0;
};

struct DrawLogEntry
{
    std::string call;
    const void* object = nullptr; // what the call was about, when anything
    std::int64_t value = 0;       // its number argument, when it has one
    D3DrawState state;
};

// Keeps the latest calls: past `limit` entries the older half goes. A disabled log records
// nothing (programs that draw much and read nothing back).
class DrawLog
{
public:
    static constexpr std::size_t limit = std::size_t(1) << 16;

    void Add(DrawLogEntry entry);
    void Clear() { m_entries.clear(); }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    const std::vector<DrawLogEntry>& Entries() const { return m_entries; }
    std::size_t Count(const std::string& call) const;
    // The calls of that name, in order.
    std::vector<const DrawLogEntry*> Find(const std::string& call) const;
    // The last call of that name; null when there is none.
    const DrawLogEntry* Last(const std::string& call) const;

private:
    std::vector<DrawLogEntry> m_entries;
    bool m_enabled = true;
};
