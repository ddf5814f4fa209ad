#pragma once
// The selection parameters of the commands, per user (the visual editor keeps one table for the
// library), and the library's one table of defaults behind them.
//
// The defaults are handed over at load time (AddDefaultSelectionParams); an id already there
// keeps its entry. A table meeting a command for the first time copies the command's default
// into itself; a command without a default first gets the neutral entry in the default table
// (piece mode 1, no edge or face mode, no option, all nineteen filter commands 10733-10751,
// every object passing), which from then on is its default. A table's entries are never
// removed, and modes set through the SelectionParams it hands out persist in it for its life,
// never reaching the defaults. UI thread only.
#include "workspace3d/Utilities/SelectionParams.h"

#include <cstdint>
#include <unordered_map>

namespace selection {

// Low 32 bits: the command (process) id; high 32 bits: its current parameter, or anyParam.
using SelParamsId = std::uint64_t;

constexpr SelParamsId MakeSelParamsId(unsigned command, unsigned param = anyParam)
{
    return (static_cast<SelParamsId>(param) << 32) | command;
}

void AddDefaultSelectionParams(const std::unordered_map<unsigned, ProcSelectionParams>& defaults);

class SelectionParamsTable
{
public:
    SelectionParamsTable();

    // The command's parameters with the options of the id's parameter: those stored under it,
    // else those under anyParam, else none.
    SelectionParams Get(SelParamsId id) const;

private:
    mutable std::unordered_map<unsigned, ProcSelectionParams> m_entries;
};

} // namespace selection
