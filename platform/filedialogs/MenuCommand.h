#pragma once
// The open/save menu command the user chose last, which the save dialogs and what runs after
// them ask (40011: save as a part without history); 0 for none. Process-wide, UI thread only.
namespace opensave {

inline constexpr unsigned saveWithoutHistoryCommand = 40011;

unsigned GetMenuCommand();
void SetMenuCommand(unsigned command);

} // namespace opensave
