#include "uishell/MassInertiaDialog.h"

#include <cwchar>

#include "uishell/HostJournal.h"

namespace hostdialogs {

namespace {
constexpr char kKind[] = "massInertiaDialog";
constexpr wchar_t kCommand[] = L"command ";
} // namespace

bool MassInertiaDialog::DoModal()
{
    hostjournal::Record(kKind, m_caption);
    while (const std::optional<std::wstring> answer = hostjournal::NextAnswer(kKind)) {
        if (*answer == L"ok")
            return true;
        if (*answer == L"cancel")
            return false;
        if (answer->starts_with(kCommand)) {
            if (m_commands)
                m_commands(static_cast<int>(std::wcstol(answer->c_str() + 8, nullptr, 10)));
            continue;
        }
        const auto equals = answer->find(L'=');
        const bool typed = equals != std::wstring::npos && m_controls &&
                           m_controls(answer->substr(0, equals), answer->substr(equals + 1));
        if (!typed)
            hostjournal::Record(kKind, L"refused " + *answer);
    }
    return false;
}

} // namespace hostdialogs
