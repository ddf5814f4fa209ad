#include "uishell/PrefDialog.h"

#include "uishell/HostJournal.h"

#include <string>

int Runprefdialog(int context, int legacyTab, int mode, std::wstring_view page,
                  std::wstring_view caption)
{
    std::wstring shown = std::to_wstring(context) + L'|' + std::to_wstring(legacyTab) + L'|' +
                         std::to_wstring(mode) + L'|';
    shown.append(page).append(L"|").append(caption);
    hostjournal::Record("prefDialog", std::move(shown));
    return hostjournal::NextAnswer("prefDialog") == std::optional<std::wstring>(L"1") ? 1 : 0;
}
