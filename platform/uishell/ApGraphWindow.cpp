#include "uishell/ApGraphWindow.h"

#include "uishell/NativeMessages.h"

ApGraphWindow::~ApGraphWindow()
{
    vexlor::RemoveMessages(this);
}

bool ApGraphWindow::OnCmdMsg(CommandId id, ICmdUI* ui, std::optional<bool>* answer)
{
    std::optional<bool> given;
    if (ui) {
        const auto found = m_cmdUIs.find(CommandRange(id));
        if (found == m_cmdUIs.end())
            return false;
        given = found->second(ui);
    } else {
        const auto found = m_commands.find(CommandRange(id));
        if (found == m_commands.end())
            return false;
        given = found->second(id);
    }
    if (answer)
        *answer = given;
    return true;
}

bool ApGraphWindow::OnWndMsg(MessageId id, unsigned long wParam, long lParam, long* result)
{
    const auto found = m_messages.find(id);
    if (found == m_messages.end())
        return false;
    const std::optional<long> given = found->second(id, wParam, lParam);
    if (result)
        *result = given.value_or(0);
    return true;
}

void ApGraphWindow::OnMButtonUp(unsigned, int, int)
{
    ++m_mButtonUps;
}
