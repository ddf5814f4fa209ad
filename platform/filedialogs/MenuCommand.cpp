#include "filedialogs/MenuCommand.h"

namespace opensave {

namespace {
unsigned g_menuCommand = 0;
} // namespace

unsigned GetMenuCommand()
{
    return g_menuCommand;
}

void SetMenuCommand(unsigned command)
{
    g_menuCommand = command;
}

} // namespace opensave
