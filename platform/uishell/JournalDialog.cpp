#include "uishell/JournalDialog.h"

#include <cwchar>

#include "uishell/HostJournal.h"

namespace hostdialogs {

namespace {
constexpr wchar_t kCommand[] = L"command ";
} // namespace

bool RunJournalDialog(const char* kind, const std::wstring& caption,
                      const CommandHandler& commands, const ControlWriter& controls)
{
    hostjournal::Record(kind, caption);
    while (const std::optional<std::wstring> answer = hostjournal::NextAnswer(kind)) {
        if (*answer == L"ok")
            return true;
        if (*answer == L"cancel")
            return false;
        if (answer->starts_with(kCommand)) {
            if (commands)
                commands(static_cast<int>(std::wcstol(answer->c_str() + 8, nullptr, 10)));
            continue;
        }
        const auto equals = answer->find(L'=');
        const bool typed = equals != std::wstring::npos && controls &&
                           controls(answer->substr(0, equals), answer->substr(equals + 1));
        if (!typed)
            hostjournal::Record(kind, L"refused " + *answer);
    }
    return false;
}

} // namespace hostdialogs
