#pragma once
// The menu command that started the host's current open or save action (0: none), which the
// exchange asks before it offers its options dialog.
namespace opensave {

unsigned GetMenuCommand();
void SetMenuCommand(unsigned command);

} // namespace opensave
