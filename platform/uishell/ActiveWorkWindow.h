#pragma once
// The work window the user works in now: the view that has the focus among the open documents'
// views. The host sets it as views are activated; a view that closes is no longer active.
// UI thread only.
class ItChildClient;

// Null when no view is active.
ItChildClient* GetActiveWorkWindow();
void SetActiveWorkWindow(ItChildClient* view);
