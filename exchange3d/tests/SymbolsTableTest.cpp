// The symbol-replacement table and its text file.
#include "ExchangeTestSupport.h"

#include "exchange3d/SymbolsTable.h"

#include <gtest/gtest.h>

#include <random>

using namespace converter::symbols;
using exchange_test::ReadBytes;
using exchange_test::WriteBytes;

namespace {
const std::string bom = "\xEF\xBB\xBF";

std::wstring Path(const std::filesystem::path& path)
{
    return path.wstring();
}
} // namespace

TEST(SymbolsTableTest, DefaultTable)
{
    const ImportTable table = GetDefaultTable();
    ASSERT_EQ(table.size(), 169u);
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].index, i);
        EXPECT_TRUE(table[i].replacement.empty());
    }
    for (const std::uint32_t i : {87u, 88u, 89u, 121u, 125u, 129u})
        EXPECT_EQ(table[i].symbol, L'\uEC7C') << i;
    EXPECT_EQ(table[0].symbol, L'\uF719');
    EXPECT_EQ(table[168].symbol, L'\uECB9');
    const std::vector<wchar_t> symbols = GetSymbolsArray();
    EXPECT_EQ(symbols.size(), 169u);
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), L'\uEC7C'), 12);
}

TEST(SymbolsTableTest, InsertingReplacements)
{
    ImportTable table = GetDefaultTable();
    InsertSymbolInTable(table, {5, L"ab"});
    EXPECT_EQ(table[5].replacement, L"ab");
    InsertSymbolInTable(table, {5, L"cd"});
    InsertSymbolInTable(table, {5, L"ef"});
    ASSERT_EQ(table.size(), 171u);
    EXPECT_EQ(table[6], (ImportTableRow{5, table[5].symbol, L"cd"}));
    EXPECT_EQ(table[7].replacement, L"ef");
    EXPECT_EQ(table[8].index, 6u);

    InsertSymbolInTable(table, {400, L"x"});
    EXPECT_EQ(table.back(), (ImportTableRow{400, 0, L"x"}));

    ImportTable empty;
    InsertSymbolInTable(empty, {3, L"y"});
    EXPECT_EQ(empty, (ImportTable{{3, 0, L"y"}}));

    ImportTable last = GetDefaultTable();
    InsertSymbolInTable(last, {168, L"a"});
    InsertSymbolInTable(last, {168, L"b"});
    EXPECT_EQ(last.back(), (ImportTableRow{168, L'\uECB9', L"b"}));
}

TEST(SymbolsTableTest, FileIsTheGolden)
{
    exchange_test::ScratchDir dir;
    ImportTable table = GetDefaultTable();
    EXPECT_TRUE(WriteTableToFile(Path(dir / "empty.txt"), table));
    EXPECT_EQ(ReadBytes(dir / "empty.txt"), bom);

    InsertSymbolInTable(table, {5, L"ab"});
    InsertSymbolInTable(table, {12, L"x y  z"});
    InsertSymbolInTable(table, {5, L"°C"});
    EXPECT_TRUE(WriteTableToFile(Path(dir / "t.txt"), table));
    EXPECT_EQ(ReadBytes(dir / "t.txt"), bom + " 5 ab\r\n 5 \xC2\xB0"
                                              "C\r\n 12 x y  z\r\n");

    ImportTable back = GetDefaultTable();
    EXPECT_TRUE(ReadTableFromFile(Path(dir / "t.txt"), back));
    EXPECT_EQ(back, table);
    EXPECT_FALSE(WriteTableToFile(Path(dir / "no" / "t.txt"), table));
}

TEST(SymbolsTableTest, ReadingRules)
{
    exchange_test::ScratchDir dir;
    const struct
    {
        const char* name;
        std::string bytes;
        bool startEmpty;
        bool result;
        std::function<void(const ImportTable&)> check;
    } cases[] = {
        {"only the mark, into the default table", bom, false, true,
         [](const ImportTable& t) { EXPECT_EQ(t, GetDefaultTable()); }},
        {"only the mark, into an empty table", bom, true, false,
         [](const ImportTable& t) { EXPECT_TRUE(t.empty()); }},
        {"no mark reads nothing", " 5 ab\r\n", false, true,
         [](const ImportTable& t) { EXPECT_EQ(t, GetDefaultTable()); }},
        {"empty file", "", false, false,
         [](const ImportTable& t) { EXPECT_EQ(t, GetDefaultTable()); }},
        {"leading white space of a replacement is lost", bom + "5    ab c\r\n", false, true,
         [](const ImportTable& t) { EXPECT_EQ(t[5].replacement, L"ab c"); }},
        {"two lines of one index", bom + " 5 a\r\n 5 b\r\n", false, true,
         [](const ImportTable& t) {
             EXPECT_EQ(t[5].replacement, L"a");
             EXPECT_EQ(t[6], (ImportTableRow{5, t[5].symbol, L"b"}));
         }},
        {"a line without a number is skipped", bom + "abc\r\n 7 q\r\n", false, true,
         [](const ImportTable& t) {
             EXPECT_EQ(t.size(), 169u);
             EXPECT_EQ(t[7].replacement, L"q");
         }},
        {"an index beyond 32 bits is skipped", bom + " 99999999999 q\r\n 4294967295 r", false, true,
         [](const ImportTable& t) {
             EXPECT_EQ(t.back(), (ImportTableRow{4294967295u, 0, L"r"}));
         }},
        {"a line longer than the buffer is read whole",
         bom + " 9 " + std::string(5000, 'w') + "\r\n 10 z\r\n", false, true,
         [](const ImportTable& t) {
             EXPECT_EQ(t[9].replacement, std::wstring(5000, L'w'));
             EXPECT_EQ(t[10].replacement, L"z");
             EXPECT_EQ(t.size(), 169u);
         }},
        {"a line counts up to its first null", bom + std::string(" 3 ab\0 4 cd\r\n 5 e\r\n", 19),
         false, true,
         [](const ImportTable& t) {
             EXPECT_EQ(t[3].replacement, L"ab");
             EXPECT_EQ(t[4].replacement, L"");
             EXPECT_EQ(t[5].replacement, L"e");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / "in.txt", c.bytes);
        ImportTable table = c.startEmpty ? ImportTable() : GetDefaultTable();
        EXPECT_EQ(ReadTableFromFile(Path(dir / "in.txt"), table), c.result);
        c.check(table);
    }
    ImportTable table = GetDefaultTable();
    EXPECT_FALSE(ReadTableFromFile(Path(dir / "missing.txt"), table));
    EXPECT_EQ(table, GetDefaultTable());
}

TEST(SymbolsTableTest, TruncationsAndFlipsOfTheFile)
{
    exchange_test::ScratchDir dir;
    ImportTable table = GetDefaultTable();
    InsertSymbolInTable(table, {5, L"ab"});
    InsertSymbolInTable(table, {120, L"Ж x"});
    ASSERT_TRUE(WriteTableToFile(Path(dir / "t.txt"), table));
    const std::string bytes = ReadBytes(dir / "t.txt");
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        WriteBytes(dir / "cut.txt", bytes.substr(0, size));
        ImportTable read = GetDefaultTable();
        ReadTableFromFile(Path(dir / "cut.txt"), read);
    }
    std::mt19937 random(77);
    for (int round = 0; round < 500; ++round) {
        std::string flipped = bytes;
        flipped[random() % flipped.size()] ^= static_cast<char>(1u << (random() % 8));
        WriteBytes(dir / "flip.txt", flipped);
        ImportTable read;
        ReadTableFromFile(Path(dir / "flip.txt"), read);
        EXPECT_LE(read.size(), 3u);
    }
}
