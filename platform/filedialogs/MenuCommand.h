#pragma once
// The open/save menu command that started the host's current open or save action (0: none):
// the save dialogs and what runs after them ask it (40011: save as a part without history), and
// the exchange asks it before it offers its options dialog. Process-wide, UI thread only.
namespace opensave {

inline constexpr unsigned saveWithoutHistoryCommand = 40011;

unsigned GetMenuCommand();
void SetMenuCommand(unsigned command);

} // namespace opensave
