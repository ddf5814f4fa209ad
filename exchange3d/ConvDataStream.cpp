// The option data of an option object on the kernel's stream, and the legacy binary option file.
#include "exchange3d/AutoExportConvData.h"
#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/LegacyText.h"

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "geomix/exchange/CharEncoding.h"

#include "diagkit/Assert.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace converters {
namespace {
using utils::PathText;
using utils::TextPath;
// The application versions from which the later groups of options are on the stream.
constexpr std::uint32_t gateFileOptions = 0x15000021;
constexpr std::uint32_t gateInstanceAttributes = 0x19000017;
constexpr std::uint32_t gateDesignationText = 0x1900003C;
// Up to this math version strings are windows-1251 bytes after a 16-bit count.
constexpr std::uint32_t lastByteStringMathVersion = 0x0A000FFF;
// Up to this math version the 64-bit count markers of "no count" are also taken.
constexpr std::uint32_t lastOldCountMathVersion = 0x0F001000;
constexpr std::uint32_t noCount32 = 0xFFFFFFFF;
constexpr std::size_t noCount = std::numeric_limits<std::size_t>::max();

std::wstring FromUtf16(const std::vector<char16_t>& units)
{
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            text.push_back(
                static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00)));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            text.push_back(L'\uFFFD');
        } else {
            text.push_back(static_cast<wchar_t>(u));
        }
    }
    return text;
}

// Reads the values of the option data; each answers nothing when the value is not there, so
// an option keeps its value unless the stream held one for it. A legacy 16-bit stream holds no
// ints: the first one read puts it in its error state, and a bad stream reads nothing more.
class OptionReader
{
public:
    explicit OptionReader(reader& in) : m_in(in), m_legacy(IsVersion16bit(in.MathVersion())) {}

    std::optional<std::int32_t> Int()
    {
        if (m_legacy) {
            m_in.setState(io::version);
            return std::nullopt;
        }
        std::int32_t value = 0;
        m_in >> value;
        return Good(value);
    }

    std::optional<bool> Bool() { return Good(m_in.readBool()); }

    // Not-a-number reads as 0.
    std::optional<double> Double()
    {
        const double value = m_in.readDouble();
        return Good(std::isnan(value) ? 0.0 : value);
    }

    // A count of entries of at least minSize bytes each: "no count" gives as many as the bytes
    // left could hold; a count beyond that is refused (io::badMem).
    std::optional<std::size_t> Count(std::size_t minSize)
    {
        if (m_legacy) {
            m_in.setState(io::version);
            return std::nullopt;
        }
        std::uint64_t count = 0;
        if (IsVersion64bit(m_in.MathVersion())) {
            count = m_in.readUInt64();
            if (m_in.MathVersion() <= lastOldCountMathVersion &&
                (count == noCount32 || count == std::numeric_limits<std::uint64_t>::max()))
                count = noCount;
        } else {
            std::uint32_t count32 = 0;
            m_in >> count32;
            count = count32 == noCount32 ? noCount : count32;
        }
        if (!m_in.good())
            return std::nullopt;
        const std::size_t fits = m_in.Remaining() / minSize;
        if (count == noCount)
            return fits;
        if (count > fits) {
            m_in.setState(io::badMem);
            return std::nullopt;
        }
        return static_cast<std::size_t>(count);
    }

    std::optional<std::wstring> WideString()
    {
        if (m_in.MathVersion() > lastByteStringMathVersion) {
            std::uint32_t count = 0;
            m_in >> count;
            if (!m_in.good())
                return std::nullopt;
            if (count == 0 || count == noCount32)
                return std::wstring();
            if (count > m_in.Remaining() / 2) {
                m_in.setState(io::badMem);
                return std::nullopt;
            }
            std::vector<char16_t> units(count);
            for (char16_t& unit : units) {
                std::uint16_t value = 0;
                m_in >> value;
                unit = value;
            }
            return Good(FromUtf16(units));
        }
        std::uint16_t count = 0;
        m_in >> count;
        if (!m_in.good())
            return std::nullopt;
        if (count == 0 || count == 0xFFFF)
            return std::wstring();
        std::string bytes(count, '\0');
        if (!m_in.readBytes(bytes.data(), bytes.size()))
            return std::nullopt;
        std::wstring text;
        IGeomixCharEncodingTransformerWindows1251 cp1251;
        if (!cp1251.ConvertNarrow(bytes, text))
            text.assign(bytes.size(), L'?');
        return text;
    }

    bool good() const { return m_in.good(); }
    std::size_t Remaining() const { return m_in.Remaining(); }
    std::size_t StringMinSize() const
    {
        return m_in.MathVersion() > lastByteStringMathVersion ? 4 : 2;
    }

private:
    template <class V>
    std::optional<V> Good(V value)
    {
        return m_in.good() ? std::optional<V>(value) : std::nullopt;
    }

    reader& m_in;
    bool m_legacy;
};

void WriteInt(writer& out, std::int32_t value)
{
    if (IsVersion16bit(out.MathVersion()))
        out.setState(io::version);
    else
        out << value;
}

void WriteWideString(writer& out, std::wstring_view text)
{
    if (out.MathVersion() > lastByteStringMathVersion) {
        out.__writeWcharT(text);
        return;
    }
    std::string bytes;
    IGeomixCharEncodingTransformerWindows1251 cp1251;
    for (const wchar_t c : text) {
        std::string one;
        bytes += cp1251.ConvertWide(std::wstring(1, c), one) && one.size() == 1 ? one : "?";
    }
    out.__writeChar(std::string_view(bytes));
}

} // namespace

template <class T>
void ConvDataSerializer<T>::ReadFromStream(reader& in) requires(!std::is_const_v<T>)
{
    BaseConvData& o = m_options;
    OptionReader r(in);

    // Permissions: every flag on the stream is read; those beyond the list are dropped.
    if (const auto count = r.Int()) {
        if (*count < 0 || static_cast<std::size_t>(*count) > r.Remaining()) {
            in.setState(io::badMem);
        } else {
            std::vector<bool> permissions;
            o.GetIoPermissions(permissions);
            for (std::int32_t i = 0; i < *count && r.good(); ++i) {
                const auto value = r.Bool();
                if (!value)
                    break;
                if (static_cast<std::size_t>(i) < permissions.size())
                    o.SetIoPermission(static_cast<MbeIOPermiss>(i), *value);
                else
                    VX_ASSERT(false);
            }
        }
    }
    // String properties: key and text per entry.
    if (const auto count = r.Int()) {
        if (*count < 0 ||
            static_cast<std::size_t>(*count) > r.Remaining() / (4 + r.StringMinSize())) {
            in.setState(io::badMem);
        } else {
            for (std::int32_t i = 0; i < *count && r.good(); ++i) {
                const auto key = r.Int();
                const auto text = r.WideString();
                if (key && text)
                    o.SetPropertyString(static_cast<MbeConverterStrings>(*key), old::string(*text));
            }
        }
    }
    MbPlacement3D origin = o.GetOriginLocation();
    in >> origin;
    if (in.good())
        o.SetOriginLocation(origin);
    if (const auto v = r.Int())
        o.SetAnnotationTextRepresentation(static_cast<eTextForm>(*v));
    if (const auto v = r.Bool())
        o.SetExportComponentsSeparately(*v);
    if (const auto v = r.Bool())
        o.SetStitchSurfaces(*v);
    if (const auto v = r.Double())
        o.SetStitchPrecision(*v);
    in >> o.StepData();
    if (const auto v = r.Int())
        o.GetDocumentConvData().SetLengthUnits(
            static_cast<ModelDocumentConvData::MbeModelLengthUnits>(*v));
    if (const auto v = r.Double())
        o.SetLengthUnitsFactor(*v);

    const std::uint32_t app = in.AppVersion();
    if (app > gateFileOptions) {
        if (const auto v = r.Bool())
            o.SetCreateComponentsFiles(*v);
        if (const auto v = r.Bool())
            o.SetSaveResultDocument(*v);
        if (const auto v = r.Bool())
            o.SetFileAscii(*v);
        if (const auto v = r.Bool())
            o.SetOutOnlySurfaces(*v);
        if (const auto count = r.Count(3 * r.StringMinSize())) {
            PropertyMap map;
            for (std::size_t i = 0; i < *count && r.good(); ++i) {
                auto source = r.WideString();
                auto name = r.WideString();
                auto lib = r.WideString();
                if (!source || !name || !lib)
                    break;
                map.push_back({std::move(*source), {std::move(*name), TextPath(*lib)}});
            }
            o.SetPropertyMap(map);
        }
        if (const auto path = r.WideString())
            o.SetPropertyMapFilePath(TextPath(*path));
    }
    if (app > gateInstanceAttributes) {
        if (const auto v = r.Bool())
            o.SetImportInstanceAttributes(*v);
    } else {
        o.SetImportInstanceAttributes(false);
    }
    if (app > gateDesignationText) {
        if (const auto v = r.Int())
            o.SetImportedDesignationTextRepresentation(static_cast<eTextForm>(*v));
        if (const auto v = r.Bool())
            o.SetConvertTextsToSystem(*v);
        if (const auto v = r.Bool())
            o.SetSymbolsMatching(*v);
        if (const auto path = r.WideString())
            o.SetSymbolsTableFilePath(TextPath(*path));
    }
}

template <class T>
void ConvDataSerializer<T>::WriteToStream(writer& out) const requires std::is_const_v<T>
{
    const BaseConvData& o = m_options;
    std::vector<bool> permissions;
    o.GetIoPermissions(permissions);
    WriteInt(out, static_cast<std::int32_t>(permissions.size()));
    for (const bool permission : permissions)
        out.writeBool(permission);
    WriteInt(out, static_cast<std::int32_t>(o.GetPropertyStrings().size()));
    for (const auto& [key, text] : o.GetPropertyStrings()) {
        WriteInt(out, key);
        WriteWideString(out, text.view());
    }
    out << o.GetOriginLocation();
    WriteInt(out, o.GetAnnotationTextRepresentation());
    out.writeBool(o.ExportComponentsSeparately());
    out.writeBool(o.GetStitchSurfaces());
    out.writeDouble(o.GetStitchPrecision());
    out << o.StepData();
    WriteInt(out, o.GetDocumentConvData().GetLengthUnits());
    out.writeDouble(o.LengthUnitsFactor());

    const std::uint32_t app = out.AppVersion();
    if (app > gateFileOptions) {
        out.writeBool(o.GetCreateComponentsFiles());
        out.writeBool(o.GetSaveResultDocument());
        out.writeBool(o.IsFileAscii());
        out.writeBool(o.IsOutOnlySurfaces());
        out.writeCount(o.GetPropertyMap().size());
        for (const auto& [source, destination] : o.GetPropertyMap()) {
            WriteWideString(out, source);
            WriteWideString(out, destination.name);
            WriteWideString(out, PathText(destination.libPath));
        }
        WriteWideString(out, PathText(o.GetPropertyMapFilePath()));
    }
    if (app > gateInstanceAttributes)
        out.writeBool(o.ImportInstanceAttributes());
    if (app > gateDesignationText) {
        WriteInt(out, o.GetImportedDesignationTextRepresentation());
        out.writeBool(o.IsConvertTextsToSystem());
        out.writeBool(o.GetSymbolsMatching());
        WriteWideString(out, PathText(o.GetSymbolsTableFilePath()));
    }
}

// The options are read into a copy and taken only when the whole file read, so a damaged file
// leaves the object as it was.
template <class T>
bool ConvDataSerializer<T>::ReadFromBinaryFile() requires(!std::is_const_v<T>)
{
    const std::wstring name = utils::PathText(m_path);
    std::unique_ptr<reader> in = CreateReader(name.c_str());
    if (!in)
        return false;
    VersionContainer versions = VersionContainer::defaultVersionContainer();
    *in >> versions;
    if (!in->good())
        return false;
    in->SetVersionsContainer(versions);
    AutoExportConvData scratch(m_options.GetConvType());
    scratch.CopyFrom(m_options);
    ConvDataSerializer<BaseConvData>(scratch, m_path).ReadFromStream(*in);
    if (!in->good())
        return false;
    m_options.CopyFrom(scratch);
    return true;
}

template void ConvDataSerializer<BaseConvData>::ReadFromStream(reader&);
template bool ConvDataSerializer<BaseConvData>::ReadFromBinaryFile();
template void ConvDataSerializer<const BaseConvData>::WriteToStream(writer&) const;
} // namespace converters
