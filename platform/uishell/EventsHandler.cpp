#include "uishell/EventsHandler.h"

namespace {
bool Taken(const std::optional<bool>& answer)
{
    return !answer || *answer;
}
} // namespace

int EventsHandler::OnCmdMsg(unsigned id, int code, void* extra, AFX_CMDHANDLERINFO*)
{
    if (code == 0) {
        const auto found = m_commands.find(CommandsRange(id));
        return found != m_commands.end() && found->second && Taken(found->second(id));
    }
    if (code == -1) {
        const auto found = m_cmdUIs.find(CommandsRange(id));
        if (found == m_cmdUIs.end() || !found->second)
            return 0;
        const std::unique_ptr<ICmdUI> ui = MakeCmdUI(extra);
        return Taken(found->second(ui.get()));
    }
    return 0;
}

int EventsHandler::OnWndMsg(unsigned, unsigned long, long, long*)
{
    return 0;
}
