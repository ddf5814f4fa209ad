#include "filedialogs/OpenSaveMenu.h"

#include <atomic>

namespace opensave {
namespace {
std::atomic<unsigned> menuCommand{0};
} // namespace

unsigned GetMenuCommand()
{
    return menuCommand.load();
}

void SetMenuCommand(unsigned command)
{
    menuCommand.store(command);
}

} // namespace opensave
