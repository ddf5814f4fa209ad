#pragma once
// Marks the menu states that depend on the selection for the host's next update (every
// command-dependency id that reads the selected objects).
void SetDirtyMenuAfterSelection();
