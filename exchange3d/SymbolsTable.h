#pragma once
// The symbol-replacement table: 169 special symbols (characters of the private use area), each
// known by its index, with replacement texts; and its text file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SymbolsReplacementInfo
{
    std::uint32_t index = 0;
    std::wstring replacement;

    friend bool operator==(const SymbolsReplacementInfo&, const SymbolsReplacementInfo&) = default;
};

namespace converter::symbols {
inline constexpr std::size_t symbolCount = 169;

struct ImportTableRow
{
    std::uint32_t index = 0;
    wchar_t symbol = 0; // 0 in a row added for an index the table did not hold
    std::wstring replacement;

    friend bool operator==(const ImportTableRow&, const ImportTableRow&) = default;
};

using ImportTable = std::vector<ImportTableRow>;

std::vector<wchar_t> GetSymbolsArray();
ImportTable GetDefaultTable();

// Fills the first row of the index when its replacement is empty; otherwise adds a row after the
// index's run of rows (a row with symbol 0 at the end when the table has no row of the index).
void InsertSymbolInTable(ImportTable& table, const SymbolsReplacementInfo& info);

// U+FEFF, then " <index> <replacement>\r\n" per row with a replacement.
bool WriteTableToFile(std::wstring_view path, const ImportTable& table);
// Puts every line's replacement into the table (not cleared first). True when the file opened,
// its first character read, and the table holds a row afterwards.
bool ReadTableFromFile(std::wstring_view path, ImportTable& table);
} // namespace converter::symbols
