#include "workspace3d/Utilities/SelectionParamsTable.h"

namespace selection {
namespace {

using DefaultTable = std::unordered_map<unsigned, ProcSelectionParams>;

constexpr unsigned kFirstFilterCommand = 10733; // CM_FILTER_OBJECT_ALL
constexpr unsigned kLastFilterCommand = 10751;

// Made on first use, so the defaults can arrive from any library's static initialisation.
DefaultTable& Defaults()
{
    static DefaultTable table = [] {
        DefaultTable t;
        t.max_load_factor(1.0f);
        return t;
    }();
    return table;
}

ProcSelectionParams NeutralEntry()
{
    ProcSelectionParams entry;
    entry.m_options.emplace(anyParam, BitFlags<Param>());
    for (unsigned id = kFirstFilterCommand; id <= kLastFilterCommand; ++id)
        entry.m_filterParams.m_filters.insert(id);
    return entry;
}

const ProcSelectionParams& DefaultFor(unsigned command)
{
    DefaultTable& table = Defaults();
    auto found = table.find(command);
    if (found == table.end())
        found = table.emplace(command, NeutralEntry()).first;
    return found->second;
}

} // namespace

void AddDefaultSelectionParams(const std::unordered_map<unsigned, ProcSelectionParams>& defaults)
{
    DefaultTable& table = Defaults();
    for (const auto& [command, params] : defaults)
        table.emplace(command, params);
}

SelectionParamsTable::SelectionParamsTable()
{
    m_entries.max_load_factor(1.0f);
}

SelectionParams SelectionParamsTable::Get(SelParamsId id) const
{
    const auto command = static_cast<unsigned>(id & 0xFFFFFFFFu);
    const auto param = static_cast<unsigned>(id >> 32);

    auto entry = m_entries.find(command);
    if (entry == m_entries.end())
        entry = m_entries.emplace(command, DefaultFor(command)).first;
    ProcSelectionParams& params = entry->second;

    auto options = params.m_options.find(param);
    if (options == params.m_options.end())
        options = params.m_options.find(anyParam);
    return SelectionParams(params,
                           options == params.m_options.end() ? BitFlags<Param>() : options->second);
}

} // namespace selection
