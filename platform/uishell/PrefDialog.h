#pragma once
// The host's options dialog. Recorded in the host journal (HostJournal.h) as "prefDialog" with
// "context|legacy tab|mode|page|caption"; the scripted answer "1" is the user's OK, anything
// else (or none) a cancel.
#include <string_view>

// Opens the dialog on the page (context 0: none); 1 when the user confirmed, 0 when cancelled.
int Runprefdialog(int context, int legacyTab, int mode, std::wstring_view page,
                  std::wstring_view caption);
