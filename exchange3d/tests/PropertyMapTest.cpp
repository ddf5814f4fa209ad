// The property map: the predefined map and the XML file.
#include "ExchangeTestSupport.h"

#include "exchange3d/PropertyMap.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

using namespace converters;
using exchange_test::ReadBytes;
using exchange_test::WriteBytes;

namespace {
std::string Utf16WithMark(std::wstring_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    return bytes;
}
} // namespace

TEST(PropertyMapTest, PredefinedMapPerThread)
{
    const PropertyMap& map = GetPredefinedPropertyMap();
    ASSERT_EQ(map.size(), 7u);
    EXPECT_EQ(map[0],
              (std::pair<std::wstring, DestinationProperty>{L"SourceID", {L"marking", {}}}));
    EXPECT_EQ(map[6].first, L"SourceDensity");
    EXPECT_EQ(map[6].second.name, L"density");
    const PropertyMap* other = nullptr;
    std::thread([&] { other = &GetPredefinedPropertyMap(); }).join();
    EXPECT_NE(other, &map);
    EXPECT_EQ(&GetPredefinedPropertyMap(), &map);
}

TEST(PropertyMapTest, FileOfThePredefinedMapIsTheGolden)
{
    exchange_test::ScratchDir dir;
    ASSERT_TRUE(WritePropertyMap(dir / "map.xml", GetPredefinedPropertyMap()));
    const std::string expected =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
        "<Import>\n"
        "\t<PropertiesMap>\n"
        "\t\t<Property SrcUniqueName=\"SourceID\" DstUniqueName=\"marking\" LibPath=\"\" />\n"
        "\t\t<Property SrcUniqueName=\"SourceName\" DstUniqueName=\"name\" LibPath=\"\" />\n"
        "\t\t<Property SrcUniqueName=\"SourceDescription\" DstUniqueName=\"comment\" LibPath=\"\" "
        "/>\n"
        "\t\t<Property SrcUniqueName=\"SourceAuthor\" DstUniqueName=\"author\" LibPath=\"\" />\n"
        "\t\t<Property SrcUniqueName=\"SourceOrganization\" DstUniqueName=\"organization\" "
        "LibPath=\"\" />\n"
        "\t\t<Property SrcUniqueName=\"SourceMass\" DstUniqueName=\"mass\" LibPath=\"\" />\n"
        "\t\t<Property SrcUniqueName=\"SourceDensity\" DstUniqueName=\"density\" LibPath=\"\" />\n"
        "\t</PropertiesMap>\n"
        "</Import>\n";
    EXPECT_EQ(ReadBytes(dir / "map.xml"), expected);

    PropertyMap back;
    ASSERT_TRUE(ReadPropertyMap(dir / "map.xml", back));
    EXPECT_EQ(back, GetPredefinedPropertyMap());
    ASSERT_TRUE(ReadPropertyMap(dir / "map.xml", back));
    EXPECT_EQ(back.size(), 14u);
}

TEST(PropertyMapTest, RoundTripOfTextsAndPaths)
{
    exchange_test::ScratchDir dir;
    const PropertyMap map{{L"Обозначение", {L"marking", "/библиотека/lib.xml"}},
                          {L"a&b<\"c\">", {L"name", {}}}};
    ASSERT_TRUE(WritePropertyMap(dir / "m.xml", map));
    PropertyMap back;
    ASSERT_TRUE(ReadPropertyMap(dir / "m.xml", back));
    EXPECT_EQ(back, map);
    EXPECT_FALSE(WritePropertyMap(dir / "missing" / "m.xml", map));
}

TEST(PropertyMapTest, ReadingRules)
{
    exchange_test::ScratchDir dir;
    const struct
    {
        const char* name;
        std::string xml;
        bool result;
        PropertyMap expected;
    } cases[] = {
        {"a property without attributes",
         "<I><PropertiesMap><Property/></PropertiesMap></I>",
         true,
         {{L"", {L"", {}}}}},
        {"no PropertiesMap", "<Import><Other/></Import>", true, {}},
        {"other children are skipped",
         "<X><PropertiesMap><P SrcUniqueName='a'/><Property "
         "SrcUniqueName='b'/></PropertiesMap></X>",
         true,
         {{L"b", {L"", {}}}}},
        {"not XML", "<Import><PropertiesMap>", false, {{L"kept", {}}}},
        {"empty file", "", false, {{L"kept", {}}}},
        {"UTF-16 with a mark",
         Utf16WithMark(L"<I><PropertiesMap><Property SrcUniqueName='Ж'/></PropertiesMap></I>"),
         true,
         {{L"Ж", {L"", {}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / "in.xml", c.xml);
        PropertyMap map;
        if (!c.result)
            map.push_back({L"kept", {}});
        EXPECT_EQ(ReadPropertyMap(dir / "in.xml", map), c.result);
        EXPECT_EQ(map, c.expected);
    }
    PropertyMap map;
    EXPECT_FALSE(ReadPropertyMap(dir / "missing.xml", map));
}

TEST(PropertyMapTest, TruncationsAndFlipsOfTheFile)
{
    exchange_test::ScratchDir dir;
    ASSERT_TRUE(WritePropertyMap(dir / "m.xml", GetPredefinedPropertyMap()));
    const std::string bytes = ReadBytes(dir / "m.xml");
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        WriteBytes(dir / "cut.xml", bytes.substr(0, size));
        PropertyMap map;
        if (!ReadPropertyMap(dir / "cut.xml", map)) {
            EXPECT_TRUE(map.empty());
        }
    }
    std::mt19937 random(99);
    for (int round = 0; round < 500; ++round) {
        std::string flipped = bytes;
        flipped[random() % flipped.size()] ^= static_cast<char>(1u << (random() % 8));
        WriteBytes(dir / "flip.xml", flipped);
        PropertyMap map;
        ReadPropertyMap(dir / "flip.xml", map);
        EXPECT_LE(map.size(), 7u);
    }
}
