// The JSON option file of an option object.
#include "exchange3d/ConvDataNames.h"
#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/LegacyText.h"

#include "geomix/Math.h"

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace converters {
namespace {
using utils::PathText;
using utils::TextPath;
using Encoding = rapidjson::UTF32<wchar_t>;
using Document = rapidjson::GenericDocument<Encoding>;
using Value = rapidjson::GenericValue<Encoding>;
using Allocator = Document::AllocatorType;

constexpr double emptyStepTolerance = 1e-16;

// Writing --------------------------------------------------------------------------------------

class Builder
{
public:
    explicit Builder(Allocator& allocator) : m_allocator(allocator) {}

    Value Text(std::wstring_view text)
    {
        return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), m_allocator);
    }
    void Add(Value& object, std::wstring_view key, Value value)
    {
        object.AddMember(Text(key), value, m_allocator);
    }
    void Add(Value& object, std::wstring_view key, bool value) { Add(object, key, Value(value)); }
    void Add(Value& object, std::wstring_view key, double value) { Add(object, key, Value(value)); }
    void Add(Value& object, std::wstring_view key, std::wstring_view value)
    {
        Add(object, key, Text(value));
    }
    Allocator& allocator() { return m_allocator; }

private:
    Allocator& m_allocator;
};

std::wstring TextFormName(eTextForm form)
{
    return std::wstring(names::ValueToName(names::TextFormNames(), form, L"TextOnly"));
}

Value CommonData(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    b.Add(section, L"TextForm", TextFormName(o.GetAnnotationTextRepresentation()));
    b.Add(section, L"CreateComponentsFiles", o.GetCreateComponentsFiles());
    b.Add(section, L"SaveResultDocument", o.GetSaveResultDocument());
    b.Add(section, L"FileAscii", o.IsFileAscii());
    b.Add(section, L"OutOnlySurfaces", o.IsOutOnlySurfaces());
    b.Add(section, L"importInstanceAttributes", o.ImportInstanceAttributes());
    return section;
}

Value Objects(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    b.Add(section, L"ExportComponentsSeparately", o.ExportComponentsSeparately());
    b.Add(section, L"StitchSurfaces", o.GetStitchSurfaces());
    b.Add(section, L"StitchPrecision", o.GetStitchPrecision());
    std::vector<bool> permissions;
    o.GetIoPermissions(permissions);
    for (std::size_t i = 0; i < permissions.size(); ++i) {
        const std::wstring_view name =
            names::ValueToName(names::IoPermissionNames(), static_cast<int>(i), names::endName);
        if (name != names::endName)
            b.Add(section, name, static_cast<bool>(permissions[i]));
    }
    return section;
}

Value Units(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    b.Add(section, L"ModelLengthUnits",
          names::ValueToName(names::LengthUnitNames(), o.GetDocumentConvData().GetLengthUnits(),
                             L"Mm"));
    b.Add(section, L"LengthUnitsFactor", o.LengthUnitsFactor());
    return section;
}

Value Criterion(Builder& b, const wchar_t* useKey, bool use, const wchar_t* valueKey, double value)
{
    Value object(rapidjson::kObjectType);
    b.Add(object, useKey, use);
    b.Add(object, valueKey, value);
    return object;
}

Value Accuracy(Builder& b, const BaseConvData& o)
{
    const MbStepData& step = o.StepData();
    const bool empty = step.IsEmpty(emptyStepTolerance);
    Value section(rapidjson::kObjectType);
    b.Add(section, L"Linear deviation",
          Criterion(b, L"Use linear deviation",
                    (step.stepType & (ist_SpaceStep | ist_ParamStep)) != 0,
                    L"Linear deviation value", empty ? 0.001 : step.sag));
    b.Add(section, L"Angular deviation",
          Criterion(b, L"Use angular deviation",
                    (step.stepType & (ist_DeviationStep | ist_CollisionStep)) != 0,
                    L"Angular deviation value", empty ? 0.1 : step.angle * Math::RADDEG));
    b.Add(section, L"Edge length",
          Criterion(b, L"Use edge length", (step.stepType & ist_MetricStep) != 0,
                    L"Edge length value", empty ? 0.001 : step.length));
    return section;
}

Value StringProperties(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    for (const auto& [key, text] : o.GetPropertyStrings()) {
        const std::wstring_view name =
            names::ValueToName(names::ConverterStringNames(), key, names::endName);
        if (name != names::endName)
            b.Add(section, name, text.view());
    }
    return section;
}

Value PropertyMapSection(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    b.Add(section, L"Property map file path", PathText(o.GetPropertyMapFilePath()));
    Value entries(rapidjson::kArrayType);
    for (const auto& [source, destination] : o.GetPropertyMap()) {
        Value entry(rapidjson::kObjectType);
        b.Add(entry, L"Property source", source);
        b.Add(entry, L"Name", destination.name);
        b.Add(entry, L"Lib path", PathText(destination.libPath));
        entries.PushBack(entry, b.allocator());
    }
    b.Add(section, L"Property map data", std::move(entries));
    return section;
}

Value TextSection(Builder& b, const BaseConvData& o)
{
    Value section(rapidjson::kObjectType);
    b.Add(section, L"ImportedDesignationTextForm",
          TextFormName(o.GetImportedDesignationTextRepresentation()));
    b.Add(section, L"Convert text to system", o.IsConvertTextsToSystem());
    b.Add(section, L"Symbol matching", o.GetSymbolsMatching());
    b.Add(section, L"Symbols table file path", PathText(o.GetSymbolsTableFilePath()));
    return section;
}

// Reading --------------------------------------------------------------------------------------

const Value* Member(const Value& object, const wchar_t* key)
{
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

void ReadBool(const Value& object, const wchar_t* key, auto&& set)
{
    if (const Value* v = Member(object, key); v && v->IsBool())
        set(v->GetBool());
}

// A number in the JSON sense of a floating-point value: written with a fraction or an exponent.
void ReadNumber(const Value& object, const wchar_t* key, auto&& set)
{
    if (const Value* v = Member(object, key); v && v->IsDouble())
        set(v->GetDouble());
}

void ReadText(const Value& object, const wchar_t* key, auto&& set)
{
    if (const Value* v = Member(object, key); v && v->IsString())
        set(std::wstring_view(v->GetString(), v->GetStringLength()));
}

void ReadCommonData(const Value& s, BaseConvData& o)
{
    ReadText(s, L"TextForm", [&](std::wstring_view name) {
        o.SetAnnotationTextRepresentation(
            static_cast<eTextForm>(names::NameToValue(names::TextFormNames(), name)));
    });
    ReadBool(s, L"CreateComponentsFiles", [&](bool v) { o.SetCreateComponentsFiles(v); });
    ReadBool(s, L"SaveResultDocument", [&](bool v) { o.SetSaveResultDocument(v); });
    ReadBool(s, L"FileAscii", [&](bool v) { o.SetFileAscii(v); });
    ReadBool(s, L"OutOnlySurfaces", [&](bool v) { o.SetOutOnlySurfaces(v); });
    ReadBool(s, L"importInstanceAttributes", [&](bool v) { o.SetImportInstanceAttributes(v); });
}

void ReadObjects(const Value& s, BaseConvData& o)
{
    ReadBool(s, L"ExportComponentsSeparately", [&](bool v) { o.SetExportComponentsSeparately(v); });
    ReadBool(s, L"StitchSurfaces", [&](bool v) { o.SetStitchSurfaces(v); });
    ReadNumber(s, L"StitchPrecision", [&](double v) { o.SetStitchPrecision(v); });
    for (int i = 0; i < iop_END; ++i) {
        const std::wstring key(names::IoPermissionNames()[i].name);
        ReadBool(s, key.c_str(),
                 [&](bool v) { o.SetIoPermission(static_cast<MbeIOPermiss>(i), v); });
    }
}

void ReadUnits(const Value& s, BaseConvData& o)
{
    ReadText(s, L"ModelLengthUnits", [&](std::wstring_view name) {
        o.GetDocumentConvData().SetLengthUnits(
            static_cast<ModelDocumentConvData::MbeModelLengthUnits>(
                names::NameToValue(names::LengthUnitNames(), name)));
    });
    ReadNumber(s, L"LengthUnitsFactor", [&](double v) { o.SetLengthUnitsFactor(v); });
}

void ReadCriterion(const Value& s, const wchar_t* object, const wchar_t* useKey,
                   const wchar_t* valueKey, std::uint8_t bit, double& value, double scale,
                   std::uint8_t& kinds)
{
    const Value* criterion = Member(s, object);
    if (!criterion || !criterion->IsObject())
        return;
    const Value* use = Member(*criterion, useKey);
    const Value* number = Member(*criterion, valueKey);
    if (!use || !use->IsBool() || !number || !number->IsDouble())
        return;
    if (use->GetBool())
        kinds |= bit;
    value = number->GetDouble() * scale;
}

void ReadAccuracy(const Value& s, BaseConvData& o)
{
    MbStepData& step = o.StepData();
    step.stepType = 0;
    step.maxCount = 0;
    ReadCriterion(s, L"Linear deviation", L"Use linear deviation", L"Linear deviation value",
                  ist_SpaceStep, step.sag, 1.0, step.stepType);
    ReadCriterion(s, L"Angular deviation", L"Use angular deviation", L"Angular deviation value",
                  ist_DeviationStep, step.angle, Math::DEGRAD, step.stepType);
    ReadCriterion(s, L"Edge length", L"Use edge length", L"Edge length value", ist_MetricStep,
                  step.length, 1.0, step.stepType);
}

void ReadStringProperties(const Value& s, BaseConvData& o)
{
    for (int key = cs_STEPAuthor; key <= cs_STEPAuthorization; ++key) {
        const std::wstring name(names::ConverterStringNames()[key].name);
        ReadText(s, name.c_str(), [&](std::wstring_view text) {
            o.SetPropertyString(static_cast<MbeConverterStrings>(key), old::string(text));
        });
    }
}

void ReadPropertyMapSection(const Value& s, BaseConvData& o)
{
    ReadText(s, L"Property map file path",
             [&](std::wstring_view text) { o.SetPropertyMapFilePath(TextPath(text)); });
    const Value* data = Member(s, L"Property map data");
    if (!data || !data->IsArray())
        return;
    PropertyMap map;
    for (const Value& element : data->GetArray()) {
        if (!element.IsObject())
            continue;
        std::pair<std::wstring, DestinationProperty> entry;
        ReadText(element, L"Property source", [&](std::wstring_view t) { entry.first = t; });
        ReadText(element, L"Name", [&](std::wstring_view t) { entry.second.name = t; });
        ReadText(element, L"Lib path",
                 [&](std::wstring_view t) { entry.second.libPath = TextPath(t); });
        map.push_back(std::move(entry));
    }
    o.SetPropertyMap(map);
}

void ReadTextSection(const Value& s, BaseConvData& o)
{
    ReadText(s, L"ImportedDesignationTextForm", [&](std::wstring_view name) {
        o.SetImportedDesignationTextRepresentation(
            static_cast<eTextForm>(names::NameToValue(names::TextFormNames(), name)));
    });
    ReadBool(s, L"Convert text to system", [&](bool v) { o.SetConvertTextsToSystem(v); });
    ReadBool(s, L"Symbol matching", [&](bool v) { o.SetSymbolsMatching(v); });
    ReadText(s, L"Symbols table file path",
             [&](std::wstring_view text) { o.SetSymbolsTableFilePath(TextPath(text)); });
}

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// A name beside the target that no other writer picks.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::filesystem::path temporary = target;
    temporary += L".tmp" + std::to_wstring(random() % 1000000000);
    return temporary;
}
} // namespace

bool SerializeConvDataToJson(const BaseConvData& options, std::string& text)
{
    Document document;
    document.SetObject();
    Builder b(document.GetAllocator());
    b.Add(document, L"CommonData", CommonData(b, options));
    b.Add(document, L"Objects", Objects(b, options));
    b.Add(document, L"Units", Units(b, options));
    b.Add(document, L"Accuracy", Accuracy(b, options));
    b.Add(document, L"String properties", StringProperties(b, options));
    b.Add(document, L"Property map", PropertyMapSection(b, options));
    b.Add(document, L"Text", TextSection(b, options));

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer, Encoding, rapidjson::UTF8<>> writer(buffer);
    writer.SetIndent(' ', 4);
    if (!document.Accept(writer))
        return false;
    text.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

bool ApplyJsonToConvData(BaseConvData& options, std::string_view text)
{
    rapidjson::MemoryStream memory(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
    Document document;
    document.ParseStream<rapidjson::kParseCommentsFlag | rapidjson::kParseValidateEncodingFlag,
                         rapidjson::UTF8<>>(input);
    if (document.HasParseError())
        return false;
    if (!document.IsObject())
        return true;
    const auto section = [&](const wchar_t* name, void (*read)(const Value&, BaseConvData&)) {
        if (const Value* s = Member(document, name); s && s->IsObject())
            read(*s, options);
    };
    section(L"CommonData", ReadCommonData);
    section(L"Objects", ReadObjects);
    section(L"Units", ReadUnits);
    section(L"Accuracy", ReadAccuracy);
    section(L"String properties", ReadStringProperties);
    section(L"Property map", ReadPropertyMapSection);
    section(L"Text", ReadTextSection);
    return true;
}

template <class T>
bool ConvDataSerializer<T>::ReadFromJsonFile() requires(!std::is_const_v<T>)
{
    std::string bytes;
    return ReadFileBytes(m_path, bytes) && ApplyJsonToConvData(m_options, bytes);
}

template <class T>
bool ConvDataSerializer<T>::WriteToJsonFile() const requires std::is_const_v<T>
{
    std::string text;
    if (!SerializeConvDataToJson(m_options, text))
        return false;
    const std::filesystem::path temporary = TemporaryBeside(m_path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

template bool ConvDataSerializer<BaseConvData>::ReadFromJsonFile();
template bool ConvDataSerializer<const BaseConvData>::WriteToJsonFile() const;
} // namespace converters
