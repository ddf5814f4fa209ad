#include "profilemodel3d/SketchRecord.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace model::sketch {

namespace {

constexpr std::string_view placementKey = "placement";
constexpr std::string_view lastNameKey = "lastSegmentName";
constexpr std::string_view segmentPrefix = "segment.";

std::string Key(SimpleName name, std::string_view field)
{
    return std::string(segmentPrefix) + std::to_string(name) + "." + std::string(field);
}

const wchar_t* KindText(SketchSegment::Kind kind)
{
    switch (kind) {
    case SketchSegment::Kind::line:
        return L"line";
    case SketchSegment::Kind::arc:
        return L"arc";
    case SketchSegment::Kind::circle:
        return L"circle";
    }
    return L"";
}

std::optional<SketchSegment::Kind> KindOf(const std::wstring& text)
{
    for (auto kind :
         {SketchSegment::Kind::line, SketchSegment::Kind::arc, SketchSegment::Kind::circle})
        if (text == KindText(kind))
            return kind;
    return std::nullopt;
}

// The simple name in a segment key, or nothing for another key.
std::optional<SimpleName> NameInKey(std::string_view key)
{
    if (!key.starts_with(segmentPrefix))
        return std::nullopt;
    key.remove_prefix(segmentPrefix.size());
    SimpleName name = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), name);
    if (error != std::errc() || end == key.data() || end == key.data() + key.size() || *end != '.')
        return std::nullopt;
    return name;
}

void EraseSegment(ParamRecord& record, SimpleName name)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.GetValues())
        if (NameInKey(key) == name)
            keys.push_back(key);
    for (const auto& key : keys)
        record.Remove(key);
}

SimpleName LastName(const ParamRecord& record)
{
    const std::int64_t* last = record.GetAs<std::int64_t>(lastNameKey);
    return last ? static_cast<SimpleName>(*last) : 0;
}

class SegmentReader
{
public:
    SegmentReader(const ParamRecord& record, SimpleName name) : m_record(record), m_name(name) {}

    double Number(std::string_view field)
    {
        const double* value = m_record.GetAs<double>(Key(m_name, field));
        m_complete = m_complete && value;
        return value ? *value : 0.0;
    }
    bool Complete() const { return m_complete; }

private:
    const ParamRecord& m_record;
    SimpleName m_name;
    bool m_complete = true;
};

std::optional<SketchSegment> ReadSegment(const ParamRecord& record, SimpleName name)
{
    const std::wstring* kindText = record.GetAs<std::wstring>(Key(name, "kind"));
    const std::optional<SketchSegment::Kind> kind = kindText ? KindOf(*kindText) : std::nullopt;
    if (!kind)
        return std::nullopt;
    SegmentReader read(record, name);
    SketchSegment segment;
    switch (*kind) {
    case SketchSegment::Kind::line:
        segment = SketchSegment::Line(name, {read.Number("x1"), read.Number("y1")},
                                      {read.Number("x2"), read.Number("y2")});
        break;
    case SketchSegment::Kind::arc:
        segment =
            SketchSegment::Arc(name, {read.Number("cx"), read.Number("cy")}, read.Number("radius"),
                               read.Number("angle1"), read.Number("angle2"));
        break;
    case SketchSegment::Kind::circle:
        segment = SketchSegment::Circle(name, {read.Number("cx"), read.Number("cy")},
                                        read.Number("radius"));
        break;
    }
    return read.Complete() ? std::optional(segment) : std::nullopt;
}

} // namespace

void SetPlacement(ParamRecord& record, const MbPlacement3D& placement)
{
    record.Set(placementKey, placement);
}

const MbPlacement3D* GetPlacement(const ParamRecord& record)
{
    return record.GetAs<MbPlacement3D>(placementKey);
}

void SetSegment(ParamRecord& record, const SketchSegment& segment)
{
    const SimpleName name = segment.name;
    EraseSegment(record, name);
    record.Set(Key(name, "kind"), std::wstring(KindText(segment.kind)));
    switch (segment.kind) {
    case SketchSegment::Kind::line:
        record.Set(Key(name, "x1"), segment.start.x);
        record.Set(Key(name, "y1"), segment.start.y);
        record.Set(Key(name, "x2"), segment.end.x);
        record.Set(Key(name, "y2"), segment.end.y);
        break;
    case SketchSegment::Kind::arc:
        record.Set(Key(name, "angle1"), segment.angle1);
        record.Set(Key(name, "angle2"), segment.angle2);
        [[fallthrough]];
    case SketchSegment::Kind::circle:
        record.Set(Key(name, "cx"), segment.centre.x);
        record.Set(Key(name, "cy"), segment.centre.y);
        record.Set(Key(name, "radius"), segment.radius);
        break;
    }
    record.Set(lastNameKey, static_cast<std::int64_t>(std::max(LastName(record), name)));
}

SimpleName AddSegment(ParamRecord& record, SketchSegment segment)
{
    SimpleName last = LastName(record);
    for (const auto& [key, value] : record.GetValues())
        if (const std::optional<SimpleName> name = NameInKey(key))
            last = std::max(last, *name);
    segment.name = last + 1;
    SetSegment(record, segment);
    return segment.name;
}

bool RemoveSegment(ParamRecord& record, SimpleName name)
{
    if (!record.Has(Key(name, "kind")))
        return false;
    EraseSegment(record, name);
    return true;
}

std::optional<std::vector<SketchSegment>> GetSegments(const ParamRecord& record)
{
    std::set<SimpleName> names;
    for (const auto& [key, value] : record.GetValues())
        if (const std::optional<SimpleName> name = NameInKey(key))
            names.insert(*name);
    std::vector<SketchSegment> segments;
    for (SimpleName name : names) {
        std::optional<SketchSegment> segment = ReadSegment(record, name);
        if (!segment)
            return std::nullopt;
        segments.push_back(*segment);
    }
    return segments;
}

} // namespace model::sketch
