// The JSON option file: the written text, the round trip and the rules of reading.
#include "ExchangeTestSupport.h"

#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/Math.h"
#include "prefstore/Conv3DOptions.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using namespace converters;
using exchange_test::ReadBytes;
using exchange_test::WriteBytes;

namespace {
const std::filesystem::path dataDir = EXCHANGE_TEST_DATA;

std::unique_ptr<ConvData> Options()
{
    return CreateTemplateConvData(conv_STEP, true, -1);
}

bool Write(const BaseConvData& o, const std::filesystem::path& path)
{
    return ConvDataSerializer<const BaseConvData>(o, path).WriteToJsonFile();
}

bool Read(BaseConvData& o, const std::filesystem::path& path)
{
    return ConvDataSerializer<BaseConvData>(o, path).ReadFromJsonFile();
}

std::string Json(const BaseConvData& o)
{
    std::string text;
    EXPECT_TRUE(SerializeConvDataToJson(o, text));
    return text;
}
} // namespace

TEST(OptionFileTest, FileOfAFreshObjectWithEmptyAccuracyIsTheGolden)
{
    exchange_test::ScratchDir dir;
    auto o = Options();
    o->StepData().sag = 0.0; // the step data counts as empty
    ASSERT_TRUE(Write(*o, dir / "options.json"));
    EXPECT_EQ(ReadBytes(dir / "options.json"), ReadBytes(dataDir / "DefaultOptions.json"));
}

TEST(OptionFileTest, EveryFieldSurvivesAWriteAndARead)
{
    exchange_test::ScratchDir dir;
    auto o = Options();
    o->SetAnnotationTextRepresentation(tf_GeometryOnly);
    o->SetCreateComponentsFiles(false);
    o->SetSaveResultDocument(false);
    o->SetFileAscii(false);
    o->SetOutOnlySurfaces(false);
    o->SetImportInstanceAttributes(true);
    o->SetExportComponentsSeparately(false);
    o->SetStitchSurfaces(false);
    o->SetStitchPrecision(0.125);
    for (int p = 0; p < iop_END; p += 3)
        o->SetIoPermission(static_cast<MbeIOPermiss>(p), false);
    o->GetDocumentConvData().SetLengthUnits(ModelDocumentConvData::Dm);
    o->SetLengthUnitsFactor(0.01);
    o->StepData() = MbStepData(ist_SpaceStep | ist_DeviationStep | ist_MetricStep, 0.02,
                               15 * Math::DEGRAD, 3.5, 0);
    o->SetPropertyString(cs_STEPAuthor, old::string(L"Анна \"A\" \\ Ü"));
    o->SetPropertyString(cs_STEPAuthorization, old::string(L"ok\n"));
    o->SetPropertyMapFilePath("/maps/свойства.xml");
    o->SetPropertyMap({{L"Src1", {L"name", "/lib/a.lib"}}, {L"Src2", {L"mass", {}}}});
    o->SetImportedDesignationTextRepresentation(tf_TextOnly);
    o->SetConvertTextsToSystem(true);
    o->SetSymbolsMatching(true);
    o->SetSymbolsTableFilePath("/tables/symbols.txt");
    ASSERT_TRUE(Write(*o, dir / "all.json"));

    auto back = Options();
    ASSERT_TRUE(Read(*back, dir / "all.json"));
    EXPECT_EQ(Json(*back), Json(*o));
    EXPECT_NEAR(back->StepData().angle, 15 * Math::DEGRAD, 1e-15);
    std::vector<bool> a, b;
    o->GetIoPermissions(a);
    back->GetIoPermissions(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(back->GetPropertyMap(), o->GetPropertyMap());
    EXPECT_EQ(back->GetPropertyStrings(), o->GetPropertyStrings());
}

TEST(OptionFileTest, StepDataComesBackAsTheFileCanCarryIt)
{
    auto o = Options();
    o->StepData() = MbStepData(ist_ParamStep | ist_CollisionStep, 0.0, 0.0, 0.0, 77);
    auto back = Options();
    ASSERT_TRUE(ApplyJsonToConvData(*back, Json(*o)));
    EXPECT_EQ(back->StepData().stepType, ist_SpaceStep | ist_DeviationStep);
    EXPECT_DOUBLE_EQ(back->StepData().sag, 0.001);
    EXPECT_NEAR(back->StepData().angle, 0.1 * Math::DEGRAD, 1e-15);
    EXPECT_DOUBLE_EQ(back->StepData().length, 0.001);
    EXPECT_EQ(back->StepData().maxCount, 0u);
}

// One row per rule of reading: the text read into a fresh object and what it must leave.
TEST(OptionFileTest, ReadingRules)
{
    const struct
    {
        const char* name;
        std::string json;
        bool parses;
        std::size_t asserts;
        std::function<void(const BaseConvData&)> check;
    } cases[] = {
        {"comments are allowed",
         "// line\n{ /* block */ \"Units\": {\"LengthUnitsFactor\": 2.5} } // after\n", true, 0,
         [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.LengthUnitsFactor(), 2.5); }},
        {"a trailing comma fails the whole read", "{\"Units\": {\"LengthUnitsFactor\": 2.5,}}",
         false, 0, [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.LengthUnitsFactor(), 1.0); }},
        {"an integer is not a number", "{\"Units\": {\"LengthUnitsFactor\": 2}}", true, 0,
         [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.LengthUnitsFactor(), 1.0); }},
        {"2.0 is a number", "{\"Units\": {\"LengthUnitsFactor\": 2.0}}", true, 0,
         [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.LengthUnitsFactor(), 2.0); }},
        {"a duplicate key takes the first",
         "{\"Objects\": {\"StitchPrecision\": 0.5, \"StitchPrecision\": 0.9}}", true, 0,
         [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.GetStitchPrecision(), 0.5); }},
        {"an unknown name gives millimetres",
         "{\"Units\": {\"ModelLengthUnits\": \"mm\"}, \"Text\": {\"ImportedDesignationTextForm\": "
         "\"Both\"}}",
         true, 2,
         [](const BaseConvData& o) {
             EXPECT_EQ(o.GetDocumentConvData().GetLengthUnits(), ModelDocumentConvData::Mm);
             EXPECT_EQ(o.GetImportedDesignationTextRepresentation(), tf_TextOnly);
         }},
        {"a wrong type is ignored",
         "{\"CommonData\": {\"FileAscii\": \"false\", \"TextForm\": 1}, \"Objects\": {\"rSolid\": "
         "0}}",
         true, 0,
         [](const BaseConvData& o) {
             EXPECT_TRUE(o.IsFileAscii());
             EXPECT_TRUE(o.GetIoPermission(iop_rSolid));
         }},
        {"an empty accuracy switches every criterion off and keeps the values",
         "{\"Accuracy\": {}}", true, 0,
         [](const BaseConvData& o) {
             EXPECT_EQ(o.StepData().stepType, 0);
             EXPECT_DOUBLE_EQ(o.StepData().sag, Math::visualSag);
         }},
        {"END is never read as a string property",
         "{\"String properties\": {\"END\": \"x\", \"CAD_NAME\": \"vx\"}}", true, 0,
         [](const BaseConvData& o) {
             ASSERT_EQ(o.GetPropertyStrings().size(), 1u);
             EXPECT_EQ(o.GetPropertyStrings().begin()->first, cs_CAD_NAME);
         }},
        {"an escape beyond the basic plane is one character",
         "{\"String properties\": {\"STEPComment\": \"\\ud83d\\ude00\"}}", true, 0,
         [](const BaseConvData& o) {
             EXPECT_EQ(o.GetPropertyStrings().at(cs_STEPComment).str(), L"\U0001F600");
         }},
        {"a root that is no object reads nothing", "[1, 2]", true, 0,
         [](const BaseConvData& o) { EXPECT_DOUBLE_EQ(o.LengthUnitsFactor(), 1.0); }},
        {"nothing may follow the root", "{} {}", false, 0, [](const BaseConvData&) {}},
        {"bytes that are not UTF-8 fail", "{\"Text\": {\"Symbols table file path\": \"\xff\"}}",
         false, 0, [](const BaseConvData& o) { EXPECT_TRUE(o.GetSymbolsTableFilePath().empty()); }},
        {"property map entries skip what is no object",
         "{\"Property map\": {\"Property map data\": [1, {\"Name\": \"n\"}, {\"Property source\": "
         "3}]}}",
         true, 0,
         [](const BaseConvData& o) {
             ASSERT_EQ(o.GetPropertyMap().size(), 2u);
             EXPECT_EQ(o.GetPropertyMap()[0].second.name, L"n");
             EXPECT_EQ(o.GetPropertyMap()[1].first, L"");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = Options();
        const std::string before = Json(*o);
        testkit::AssertReports reports;
        EXPECT_EQ(ApplyJsonToConvData(*o, c.json), c.parses);
        EXPECT_EQ(reports.Count("(false)"), c.asserts) << reports.Describe();
        if (!c.parses) {
            EXPECT_EQ(Json(*o), before);
        }
        c.check(*o);
    }
}

TEST(OptionFileTest, AFailedWriteKeepsThePreviousFile)
{
    exchange_test::ScratchDir dir;
    const auto path = dir / "kept.json";
    WriteBytes(path, "{\"previous\": true}");
    auto o = Options();
    o->SetStitchPrecision(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(Write(*o, path));
    EXPECT_EQ(ReadBytes(path), "{\"previous\": true}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(Write(*o, dir / "missing-folder" / "x.json"));
}

// The file is UTF-8 whatever the process locale, so a missing or non-UTF-8 locale changes
// nothing.
TEST(OptionFileTest, ReadingAndWritingDoNotDependOnTheLocale)
{
    exchange_test::ScratchDir dir;
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    auto o = Options();
    o->SetPropertyString(cs_STEPAuthor, old::string(L"Яна"));
    const bool written = Write(*o, dir / "c.json");
    auto back = Options();
    const bool read = Read(*back, dir / "c.json");
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(back->GetPropertyStrings().at(cs_STEPAuthor).str(), L"Яна");
    EXPECT_NE(ReadBytes(dir / "c.json").find("\"STEPAuthor\": \"\xD0\xAF\xD0\xBD\xD0\xB0\""),
              std::string::npos);
}

// The stored option file of a format: unreadable as JSON and as the binary form gives the
// defaults and one message; an empty path gives the defaults silently.
TEST(OptionFileTest, ConfiguringFromAnUnreadableFileGivesDefaultsAndOneMessage)
{
    exchange_test::ScratchDir dir;
    const auto path = dir / "broken.json";
    WriteBytes(path, "{ not json");
    GetConv3DOptions().SetOptionsFilePath(conv_IGES, 0, path);
    exchange_test::RecordingConfigurator configurator;
    auto holder = CreateTemplateConvData(conv_IGES, true, -1);
    const ConvData* before = holder.get();
    ConfigureConvData(holder, &configurator);
    ASSERT_TRUE(holder);
    EXPECT_NE(holder.get(), before);
    EXPECT_EQ(holder->GetConfigurator(), &configurator);
    EXPECT_FALSE(holder->GetIoPermission(iop_rDimensions)); // the IGES import defaults
    ASSERT_EQ(configurator.messages.size(), 1u);
    EXPECT_TRUE(configurator.messages[0].isError);
    EXPECT_EQ(configurator.messages[0].caption, L"");

    GetConv3DOptions().SetOptionsFilePath(conv_IGES, 0, {});
    exchange_test::RecordingConfigurator silent;
    auto fresh = CreateTemplateConvData(conv_IGES, true, -1);
    ConfigureConvData(fresh, &silent);
    EXPECT_TRUE(silent.messages.empty());
    EXPECT_FALSE(fresh->GetIoPermission(iop_rDimensions));
}

TEST(OptionFileTest, ConfiguringFromAStoredFileReadsIt)
{
    exchange_test::ScratchDir dir;
    const auto path = dir / "stl.json";
    WriteBytes(path, "{\"CommonData\": {\"FileAscii\": false}}");
    GetConv3DOptions().SetOptionsFilePath(conv_STL, 0, path);
    auto holder = CreateTemplateConvData(conv_STL, true, -1);
    const ConvData* before = holder.get();
    ConfigureConvData(holder, nullptr);
    GetConv3DOptions().SetOptionsFilePath(conv_STL, 0, {});
    EXPECT_EQ(holder.get(), before);
    EXPECT_FALSE(holder->IsFileAscii());
}

TEST(OptionFileTest, WritingStepAP203OptionsSetsTextsAndDimensions)
{
    exchange_test::ScratchDir dir;
    auto step = CreateTemplateConvData(conv_STEP, false, 203);
    step->SetIoPermission(iop_wTextDescription, false);
    step->SetIoPermission(iop_wDimensions, false);
    EXPECT_TRUE(WriteConvData(*step, dir / "s.json", nullptr));
    EXPECT_TRUE(step->GetIoPermission(iop_wTextDescription));
    EXPECT_TRUE(step->GetIoPermission(iop_wDimensions));

    auto other = CreateTemplateConvData(conv_STEP, false, 214);
    other->SetIoPermission(iop_wDimensions, false);
    EXPECT_TRUE(WriteConvData(*other, dir / "t.json", nullptr));
    EXPECT_FALSE(other->GetIoPermission(iop_wDimensions));
}

// Damaged option files: cut at every byte and with bytes flipped, the reader answers false or
// reads what parses, and never crashes (the sanitizer build runs this too).
TEST(OptionFileTest, TruncationsAndFlipsOfTheFile)
{
    auto full = Options();
    full->SetPropertyString(cs_STEPAuthor, old::string(L"Автор"));
    full->SetPropertyMap({{L"S", {L"name", "/lib"}}});
    const std::string text = Json(*full);
    for (std::size_t size = 0; size < text.size(); ++size) {
        auto o = Options();
        ApplyJsonToConvData(*o, text.substr(0, size));
    }
    std::mt19937 random(4242);
    for (int round = 0; round < 3000; ++round) {
        std::string flipped = text;
        for (int k = 0; k < 2; ++k)
            flipped[random() % flipped.size()] ^= static_cast<char>(1u << (random() % 8));
        auto o = Options();
        debug::SetSkipAsserts(true);
        ApplyJsonToConvData(*o, flipped);
        debug::SetSkipAsserts(false);
    }
}
