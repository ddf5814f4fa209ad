#include "cmdframe3d/Generals/ProcessUtils.h"

#include "cmdengine/PrProcess.h"
#include "cmdframe3d/Generals/ResourceModule.h"
#include "textbank/ItResId.h"

#include <array>

void ApplyHelpIds(PrProcess& process, unsigned first, unsigned second)
{
    if (first != 0)
        process.SetHelpId(first);
    process.SetSecondHelpId(second != 0 ? second : first);
}

void DefaultSimularCommandFilter::AddCommands(const std::map<unsigned, unsigned>& commands)
{
    m_commands.insert(commands.begin(), commands.end());
}

bool DefaultSimularCommandFilter::Substitute(unsigned& command) const
{
    const auto found = m_commands.find(command);
    if (found == m_commands.end())
        return false;
    command = found->second;
    return true;
}

unsigned GetTabNameResId(PropManagerTabNames kind)
{
    static constexpr std::array<unsigned, 34> ids{
        11346, 64086, 64084, 953,   64100, 64096, 64105, 12833, 64095, 64111, 64104, 64088,
        64113, 64110, 64114, 64087, 1771,  1772,  64101, 64106, 64099, 64108, 64109, 64093,
        64097, 64103, 64102, 64107, 64092, 64094, 10251, 64380, 64401, 64402};
    const auto index = static_cast<unsigned>(kind);
    return index < ids.size() ? ids[index] : 0;
}

std::wstring GetTabNameStr(PropManagerTabNames kind)
{
    const unsigned id = GetTabNameResId(kind);
    return id ? ItResId(id, GetCmdframe3dResourceModule()).str() : std::wstring();
}
