#include "modelstore3d/ParamRecordTape.h"

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"

#include <cstdint>

namespace {

// The fewest bytes an entry takes on tape: an empty key (2), the tag (1) and a bool (1).
constexpr std::size_t minEntrySize = 4;
// The fewest bytes a reference takes: two empty counts of a name, its type and an empty path.
constexpr std::size_t minRefSize = 12;

struct ValueWriter
{
    writer& out;

    void operator()(double v) const { out << v; }
    void operator()(std::int64_t v) const { out << v; }
    void operator()(bool v) const { out << v; }
    void operator()(const std::wstring& v) const { out << std::wstring_view(v); }
    void operator()(const MbPlacement3D& v) const { out << v; }
    void operator()(const ObjectRef& v) const { out << v; }
    void operator()(const RefList& list) const
    {
        out.writeCount(list.size());
        for (const ObjectRef& ref : list)
            out << ref;
    }
    void operator()(const NumberList& list) const
    {
        out.writeCount(list.size());
        for (double v : list)
            out << v;
    }
};

template <std::size_t Index = 0>
ParamValue ReadValue(reader& in, std::size_t tag)
{
    if constexpr (Index == std::variant_size_v<ParamValue>) {
        in.setState(io::fail);
        return {};
    } else if (tag != Index) {
        return ReadValue<Index + 1>(in, tag);
    } else {
        using T = std::variant_alternative_t<Index, ParamValue>;
        T value{};
        if constexpr (std::is_same_v<T, RefList>) {
            const std::size_t count = in.readCount(minRefSize);
            value.resize(count);
            for (ObjectRef& ref : value)
                in >> ref;
        } else if constexpr (std::is_same_v<T, NumberList>) {
            value.resize(in.readCount(sizeof(double)));
            for (double& v : value)
                in >> v;
        } else {
            in >> value;
        }
        return ParamValue(std::in_place_index<Index>, std::move(value));
    }
}

} // namespace

writer& operator<<(writer& out, const ObjectRef& ref)
{
    return out << ref.name << std::uint32_t{ref.objType} << static_cast<const MbPath&>(ref.path);
}

reader& operator>>(reader& in, ObjectRef& ref)
{
    std::uint32_t type = 0;
    in >> ref.name >> type >> static_cast<MbPath&>(ref.path);
    ref.objType = type;
    return in;
}

writer& operator<<(writer& out, const ParamRecord& record)
{
    out.writeCount(record.Count());
    for (const auto& [key, value] : record.GetValues()) {
        out.__writeChar(key);
        out << static_cast<std::uint8_t>(value.index());
        std::visit(ValueWriter{out}, value);
    }
    return out;
}

reader& operator>>(reader& in, ParamRecord& record)
{
    record.Clear();
    const std::size_t count = in.readCount(minEntrySize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        std::string key;
        std::uint8_t tag = 0;
        in.readString(key);
        in >> tag;
        ParamValue value = ReadValue(in, tag);
        if (!in.good())
            break;
        if (key.empty() || record.Has(key)) {
            in.setState(io::fail);
            break;
        }
        record.Set(key, std::move(value));
    }
    if (!in.good())
        record.Clear();
    return in;
}
