#include "uishell/SysMessageBox.h"

#include "uishell/HostJournal.h"

int SysMessageBox(const std::wstring& text, const std::wstring& caption, unsigned flags, void*)
{
    hostjournal::Record("messageBox", caption + L"|" + text + L"|" + std::to_wstring(flags));
    const auto answer = hostjournal::NextAnswer("messageBox");
    if (!answer)
        return 1;
    try {
        return std::stoi(*answer);
    } catch (const std::exception&) {
        return 1;
    }
}
