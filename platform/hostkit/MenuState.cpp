#include "hostkit/MenuState.h"

#include <set>

namespace {

constexpr unsigned short allCommands = 0xFFFF;

struct DirtyMenus
{
    std::set<unsigned short> commands;
    bool all = false;
};

DirtyMenus& Marks()
{
    static DirtyMenus marks;
    return marks;
}

} // namespace

void SetDirtyMenu(unsigned short commandId)
{
    if (commandId == allCommands)
        Marks().all = true;
    else
        Marks().commands.insert(commandId);
}

bool IsDirtyMenu(unsigned short commandId)
{
    return Marks().all || Marks().commands.count(commandId) != 0;
}

void ClearDirtyMenus()
{
    Marks() = DirtyMenus();
}
