#include "uishell/MassInertiaDialog.h"

#include "uishell/JournalDialog.h"

namespace hostdialogs {

bool MassInertiaDialog::DoModal()
{
    return RunJournalDialog("massInertiaDialog", m_caption, m_commands, m_controls);
}

} // namespace hostdialogs
