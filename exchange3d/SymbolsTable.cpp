#include "exchange3d/SymbolsTable.h"

#include "basekit/XFile.h"

#include <algorithm>
#include <cwctype>
#include <limits>

namespace converter::symbols {
namespace {
constexpr wchar_t s_symbols[symbolCount] = {
    0xF719, 0xEA1D, 0xE07D, 0xF703, 0xEC46, 0xEC47, 0xEC48, 0xEC49, 0xEC4A, 0xEC4B, 0xE947, 0xEC4C,
    0xEC4D, 0xEC4E, 0xEA95, 0xEC4F, 0xE940, 0xE941, 0xE944, 0xE949, 0xE94E, 0xE94F, 0xE942, 0xE943,
    0xE945, 0xE946, 0xE948, 0xE94A, 0xE94C, 0xE94D, 0xE954, 0xE956, 0xE955, 0xE94B, 0xEC50, 0xEC51,
    0xEC52, 0xEC53, 0xEC54, 0xEC55, 0xEC56, 0xEC57, 0xEC58, 0xEC59, 0xEC5A, 0xEC5B, 0xEC5C, 0xEC5D,
    0xEC5E, 0xEC5F, 0xEC60, 0xEC61, 0xEC62, 0xEC63, 0xEC64, 0xEC65, 0xEC66, 0xEC67, 0xEC68, 0xEC69,
    0xEC6A, 0xEC6B, 0xEC6C, 0xEC6D, 0xEC6E, 0xEC6F, 0xEC70, 0xEC71, 0xEC72, 0xEC73, 0xE944, 0xE946,
    0xE94B, 0xEB63, 0xEB64, 0xEB65, 0xE947, 0xEB65, 0xEC74, 0xEC75, 0xEC76, 0xEB63, 0xEC77, 0xEC78,
    0xEC79, 0xEC7A, 0xEC7B, 0xEC7C, 0xEC7C, 0xEC7C, 0xE876, 0xE719, 0xEC7D, 0xE718, 0xEC7E, 0xEC7F,
    0xEC80, 0xEC81, 0xEC82, 0xEC83, 0xEC84, 0xEC85, 0xEC86, 0xEC87, 0xEC88, 0xEC89, 0xEC8A, 0xEC8B,
    0xEC8C, 0xEC8D, 0xEC8E, 0xEC90, 0xEC91, 0xEC92, 0xEC93, 0xEC94, 0xEC95, 0xEC96, 0xEC97, 0xEC98,
    0xEC99, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xEC7C, 0xE07D, 0xEA95,
    0xEA98, 0xEA99, 0xE94F, 0xEC8F, 0xEA9B, 0xEC9A, 0xEC9B, 0xEC9C, 0xEC9F, 0xECA0, 0xECA1, 0xECA2,
    0xEC9D, 0xEC9E, 0xECA3, 0xECA5, 0xECA4, 0xECA6, 0xECA7, 0xECA8, 0xECA9, 0xECAA, 0xECAB, 0xECAC,
    0xECAD, 0xECAE, 0xECAF, 0xECB0, 0xECB1, 0xECB2, 0xECB3, 0xECB4, 0xECB5, 0xECB6, 0xECB7, 0xECB8,
    0xECB9};

constexpr std::size_t lineBufferSize = 1040;

// " <index> <replacement>": an index that does not fit 32 bits or is missing makes no row.
bool ParseLine(std::wstring_view line, SymbolsReplacementInfo& info)
{
    std::size_t i = 0;
    while (i < line.size() && std::iswspace(line[i]))
        ++i;
    if (i == line.size() || line[i] < L'0' || line[i] > L'9')
        return false;
    std::uint64_t index = 0;
    for (; i < line.size() && line[i] >= L'0' && line[i] <= L'9'; ++i) {
        index = index * 10 + static_cast<std::uint64_t>(line[i] - L'0');
        if (index > std::numeric_limits<std::uint32_t>::max())
            return false;
    }
    while (i < line.size() && std::iswspace(line[i]) && line[i] != L'\r')
        ++i;
    const std::wstring_view rest = line.substr(i);
    info.index = static_cast<std::uint32_t>(index);
    info.replacement = std::wstring(rest.substr(0, rest.find_first_of(L"\r\n")));
    return true;
}
} // namespace

std::vector<wchar_t> GetSymbolsArray()
{
    static const std::vector<wchar_t> symbols(std::begin(s_symbols), std::end(s_symbols));
    return symbols;
}

ImportTable GetDefaultTable()
{
    static const ImportTable table = [] {
        ImportTable rows;
        for (std::uint32_t i = 0; i < symbolCount; ++i)
            rows.push_back({i, s_symbols[i], {}});
        return rows;
    }();
    return table;
}

void InsertSymbolInTable(ImportTable& table, const SymbolsReplacementInfo& info)
{
    const auto first = std::find_if(table.begin(), table.end(), [&](const ImportTableRow& row) {
        return row.index == info.index;
    });
    if (first == table.end()) {
        table.push_back({info.index, 0, info.replacement});
        return;
    }
    if (first->replacement.empty()) {
        first->replacement = info.replacement;
        return;
    }
    const wchar_t symbol = first->symbol;
    const auto afterRun = std::find_if(
        first, table.end(), [&](const ImportTableRow& row) { return row.index != info.index; });
    table.insert(afterRun, {info.index, symbol, info.replacement});
}

bool WriteTableToFile(std::wstring_view path, const ImportTable& table)
{
    XFile file(std::wstring(path).c_str(), XFile::modeWrite);
    if (!file.IsValid())
        return false;
    std::wstring text(1, L'\uFEFF');
    for (const ImportTableRow& row : table) {
        if (row.replacement.empty())
            continue;
        text += L' ';
        text += std::to_wstring(row.index);
        text += L' ';
        text += row.replacement;
        text += L"\r\n";
    }
    return file.WriteLineW(text.c_str()) == 0;
}

bool ReadTableFromFile(std::wstring_view path, ImportTable& table)
{
    XFile file(std::wstring(path).c_str(), XFile::modeRead);
    if (!file.IsValid())
        return false;
    wchar_t first[1] = {};
    if (file.ReadLineW(first, 1) != 0)
        return false;
    if (first[0] == L'\uFEFF') {
        // A line longer than the buffer arrives in pieces; they are joined before parsing, and
        // a line counts up to its first null character.
        wchar_t buffer[lineBufferSize];
        std::wstring line;
        bool cut = false;
        bool more = true;
        while (more) {
            std::fill(std::begin(buffer), std::end(buffer), L'\0');
            more = file.ReadLineW(buffer, lineBufferSize - 1) == 0;
            const std::wstring_view chunk(buffer, lineBufferSize - 1);
            const std::size_t lineEnd = chunk.find(L'\n');
            const bool ended = more && lineEnd != std::wstring_view::npos;
            const std::size_t read = ended ? lineEnd + 1 : chunk.size();
            const std::wstring_view text = chunk.substr(0, std::min(read, chunk.find(L'\0')));
            if (more && !cut)
                line += text;
            if (text.size() < read)
                cut = true;
            if (ended || !more) {
                SymbolsReplacementInfo info;
                if (!line.empty() && ParseLine(line, info))
                    InsertSymbolInTable(table, info);
                line.clear();
                cut = false;
            }
        }
    }
    return !table.empty();
}
} // namespace converter::symbols
