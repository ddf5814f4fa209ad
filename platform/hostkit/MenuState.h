#pragma once
// The host's menu state: which commands must have their enabled and checked state asked again
// before menus and tool bars are next shown. Libraries mark a command after anything that may
// change its state; the id 0xFFFF marks every command. The host's idle update reads the marks
// and clears them once it has asked again. UI thread only.
void SetDirtyMenu(unsigned short commandId);
// Whether the command's state is to be asked again.
bool IsDirtyMenu(unsigned short commandId);
// The idle update has asked every marked command again.
void ClearDirtyMenus();
