// The option data on the kernel's stream: version gates, the legacy 16-bit stream, hostile
// counts and truncations, and the legacy binary option file.
#include "ExchangeTestSupport.h"

#include "exchange3d/AutoExportConvData.h"
#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

#include <random>

using namespace converters;

namespace {
VersionContainer Versions(std::uint32_t math, std::uint32_t app)
{
    return VersionContainer({math, app});
}

// Every option away from its default.
std::unique_ptr<AutoExportConvData> Changed()
{
    auto o = std::make_unique<AutoExportConvData>(conv_JT);
    o->ClearIoPermissions();
    o->SetIoPermission(iop_wSolid, true);
    o->SetPropertyString(cs_STEPAuthor, old::string(L"Автор"));
    o->SetPropertyString(cs_CAD_NAME, old::string(L"vx"));
    MbPlacement3D origin;
    origin.Move(MbVector3D(1, 2, 3));
    o->SetOriginLocation(origin);
    o->SetAnnotationTextRepresentation(tf_GeometryOnly);
    o->SetExportComponentsSeparately(false);
    o->SetStitchSurfaces(false);
    o->SetStitchPrecision(0.25);
    o->StepData() = MbStepData(ist_MetricStep, 0.5, 0.25, 7.0, 9);
    o->GetDocumentConvData().SetLengthUnits(ModelDocumentConvData::Cm);
    o->SetLengthUnitsFactor(0.1);
    o->SetCreateComponentsFiles(false);
    o->SetSaveResultDocument(false);
    o->SetFileAscii(false);
    o->SetOutOnlySurfaces(false);
    o->SetPropertyMap({{L"S", {L"name", "/lib/x"}}});
    o->SetPropertyMapFilePath("/maps/p.xml");
    o->SetImportInstanceAttributes(true);
    o->SetImportedDesignationTextRepresentation(tf_TextOnly);
    o->SetConvertTextsToSystem(true);
    o->SetSymbolsMatching(true);
    o->SetSymbolsTableFilePath("/t/s.txt");
    return o;
}

std::vector<std::byte> WriteOptions(const BaseConvData& o, const VersionContainer& versions,
                                    io::state* state = nullptr)
{
    writer out(versions);
    ConvDataSerializer<const BaseConvData>(o, {}).WriteToStream(out);
    if (state)
        *state = out.state();
    return out.Bytes();
}

io::state ReadOptions(BaseConvData& o, std::vector<std::byte> bytes,
                      const VersionContainer& versions)
{
    reader in(std::move(bytes), versions);
    ConvDataSerializer<BaseConvData>(o, {}).ReadFromStream(in);
    return in.state();
}

std::string Json(const BaseConvData& o)
{
    std::string text;
    SerializeConvDataToJson(o, text);
    return text;
}
} // namespace

// Which groups of options a stream of each application version carries.
TEST(OptionStreamTest, VersionGates)
{
    const struct
    {
        std::uint32_t app;
        bool fileOptions;
        bool instanceAttributes;
        bool designationText;
    } cases[] = {
        {0x15000021, false, false, false},     {0x15000022, true, false, false},
        {0x19000017, true, false, false},      {0x19000018, true, true, false},
        {0x1900003C, true, true, false},       {0x1900003D, true, true, true},
        {currentAppVersion, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        const auto source = Changed();
        const VersionContainer versions = Versions(currentMathVersion, c.app);
        AutoExportConvData back(conv_JT);
        back.SetImportInstanceAttributes(true);
        ASSERT_EQ(ReadOptions(back, WriteOptions(*source, versions), versions), io::good);
        EXPECT_EQ(back.GetPropertyStrings(), source->GetPropertyStrings());
        EXPECT_EQ(back.StepData(), source->StepData());
        EXPECT_DOUBLE_EQ(back.GetOriginLocation().GetOrigin().x, 1.0);
        EXPECT_EQ(back.IsFileAscii(), !c.fileOptions);
        EXPECT_EQ(back.GetPropertyMap().size(), c.fileOptions ? 1u : 0u);
        // An older stream has no such flag: it is switched off.
        EXPECT_EQ(back.ImportInstanceAttributes(), c.instanceAttributes);
        EXPECT_EQ(back.GetSymbolsMatching(), c.designationText);
        EXPECT_EQ(back.GetImportedDesignationTextRepresentation(),
                  c.designationText ? tf_TextOnly : tf_GeometryOnly);
        if (c.designationText) {
            EXPECT_EQ(Json(back), Json(*source));
        }
    }
}

TEST(OptionStreamTest, OldStringsAreWindows1251Bytes)
{
    const VersionContainer old = Versions(0x0A000FFF, currentAppVersion);
    const auto source = Changed();
    AutoExportConvData back(conv_JT);
    ASSERT_EQ(ReadOptions(back, WriteOptions(*source, old), old), io::good);
    EXPECT_EQ(back.GetPropertyStrings().at(cs_STEPAuthor).str(), L"Автор");
    EXPECT_EQ(back.GetSymbolsTableFilePath(), "/t/s.txt");
}

// A legacy 16-bit stream holds no ints: writing puts it in its error state, reading leaves the
// options as they are.
TEST(OptionStreamTest, Legacy16BitStream)
{
    const VersionContainer legacy = Versions(0x05000000, currentAppVersion);
    io::state state = io::good;
    WriteOptions(*Changed(), legacy, &state);
    EXPECT_TRUE(state & io::version);

    std::vector<std::byte> words(64, std::byte{1});
    AutoExportConvData back(conv_JT);
    const std::string before = Json(back);
    EXPECT_TRUE(ReadOptions(back, words, legacy) & io::version);
    EXPECT_EQ(Json(back), before);
}

TEST(OptionStreamTest, ExtraPermissionFlagsAreReadAndDropped)
{
    writer out(Versions(currentMathVersion, currentAppVersion));
    out << std::int32_t{40};
    for (int i = 0; i < 40; ++i)
        out.writeBool(i % 2 == 0);
    out << std::int32_t{0};
    AutoExportConvData back(conv_JT);
    testkit::AssertReports reports;
    reader in(out.Bytes(), out.GetVersionsContainer());
    ConvDataSerializer<BaseConvData>(back, {}).ReadFromStream(in);
    EXPECT_EQ(reports.Count("(false)"), 2u);
    EXPECT_TRUE(back.GetIoPermission(iop_rSolid));
    EXPECT_FALSE(back.GetIoPermission(iop_wSolid));
}

// A count the bytes left cannot hold is refused before anything is read or made: no flag is
// asserted one by one, no string is allocated.
TEST(OptionStreamTest, HostileCountsStopAtOnce)
{
    const VersionContainer versions = Versions(currentMathVersion, currentAppVersion);
    const struct
    {
        const char* name;
        std::vector<std::int32_t> prefix; // ints written before the hostile value
        std::uint32_t hostile;
    } cases[] = {
        {"permission count", {}, 0x7FFFFFFF},
        {"negative permission count", {}, 0xFFFFFFFF},
        {"string property count", {0}, 0x7FFFFFFF},
        {"string length", {0, 1, 1}, 0x7FFFFFF0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writer out(versions);
        for (const std::int32_t v : c.prefix)
            out << v;
        out << c.hostile;
        for (int i = 0; i < 16; ++i)
            out << std::uint8_t{1};
        AutoExportConvData back(conv_JT);
        testkit::AssertReports reports;
        const io::state state = ReadOptions(back, out.Bytes(), versions);
        EXPECT_TRUE(state & io::badMem) << state;
        EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
        EXPECT_TRUE(back.GetPropertyStrings().empty());
    }
}

TEST(OptionStreamTest, PropertyMapWithoutCountReadsWhatTheBytesHold)
{
    const VersionContainer versions = Versions(currentMathVersion, currentAppVersion);
    auto source = Changed();
    std::vector<std::byte> bytes = WriteOptions(*source, versions);
    // Find the map count (64-bit 1) and make it "no count": the entries end with the stream.
    writer probe(versions);
    probe.writeCount(1);
    const auto& countBytes = probe.Bytes();
    const auto at = std::find_end(bytes.begin(), bytes.end(), countBytes.begin(), countBytes.end());
    ASSERT_NE(at, bytes.end());
    std::fill(at, at + 8, std::byte{0xFF});
    AutoExportConvData back(conv_JT);
    ReadOptions(back, bytes, Versions(0x0F000000, currentAppVersion));
    EXPECT_GE(back.GetPropertyMap().size(), 1u);
    EXPECT_EQ(back.GetPropertyMap().front().first, L"S");
}

// Cut at every byte, or with bytes flipped, the stream ends in an error state or reads through;
// it never crashes (the sanitizer build runs this too).
TEST(OptionStreamTest, TruncationsAndFlipsEndInAnErrorState)
{
    const VersionContainer versions = Versions(currentMathVersion, currentAppVersion);
    const std::vector<std::byte> bytes = WriteOptions(*Changed(), versions);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        AutoExportConvData back(conv_JT);
        const io::state state = ReadOptions(
            back, std::vector<std::byte>(bytes.begin(), bytes.begin() + size), versions);
        EXPECT_NE(state, io::good) << size;
    }
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::byte> flipped = bytes;
        for (int k = 0; k < 3; ++k)
            flipped[random() % flipped.size()] ^= std::byte(1u << (random() % 8));
        AutoExportConvData back(conv_JT);
        ReadOptions(back, flipped, versions);
    }
}

TEST(OptionStreamTest, LegacyBinaryOptionFile)
{
    exchange_test::ScratchDir dir;
    const auto source = Changed();
    writer out;
    out << out.GetVersionsContainer();
    ConvDataSerializer<const BaseConvData>(*source, {}).WriteToStream(out);
    const auto& bytes = out.Bytes();
    exchange_test::WriteBytes(
        dir / "options.bin",
        std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    auto back = CreateTemplateConvData(conv_JT, false, -1);
    EXPECT_TRUE(ReadConvData(*back, dir / "options.bin", nullptr));
    EXPECT_EQ(Json(*back), Json(*source));

    // A damaged binary file changes nothing.
    exchange_test::WriteBytes(
        dir / "cut.bin",
        std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size() / 2));
    auto untouched = CreateTemplateConvData(conv_JT, false, -1);
    const std::string before = Json(*untouched);
    EXPECT_FALSE(ReadConvData(*untouched, dir / "cut.bin", nullptr));
    EXPECT_EQ(Json(*untouched), before);
    EXPECT_FALSE(ReadConvData(*untouched, dir / "missing.bin", nullptr));
}
