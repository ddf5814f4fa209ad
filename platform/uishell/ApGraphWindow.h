#pragma once
// The host's graphic window: a view with three handler maps that the host's child-window
// dispatch consults (PrChildClient::OnCmdMsg and OnWndMsg): commands and command-UI updates keyed
// by id ranges (a key that overlaps a range finds it: the host's range comparison), messages by
// id. A key set again replaces its handler. UI thread only.
#include "basekit/FunctionArgsWrapper.h"
#include "hostkit/CmdUI.h"
#include "uishell/CommandRange.h"
#include "uishell/ItChildClient.h"
#include "uishell/WindowCursor.h"

#include <functional>
#include <map>
#include <optional>

class ApGraphWindow : public ItChildClient
{
public:
    using CommandHandler = std::function<std::optional<bool>(CommandId)>;
    using CmdUIHandler = std::function<std::optional<bool>(ICmdUI*)>;
    using MessageHandler = std::function<std::optional<long>(MessageId, unsigned long, long)>;
    using CommandMap = std::map<CommandRange, CommandHandler, CommandRangeLess>;
    using CmdUIMap = std::map<CommandRange, CmdUIHandler, CommandRangeLess>;
    using MessageMap = std::map<MessageId, MessageHandler>;

    using ItChildClient::ItChildClient;
    // Its messages still queued go with it.
    ~ApGraphWindow() override;

    const CommandMap& GetCommandMap() const { return m_commands; }
    const CmdUIMap& GetCmdUIMap() const { return m_cmdUIs; }
    const MessageMap& GetMessageMap() const { return m_messages; }

    // The child-window dispatch: a command (with no update object) or a command-UI update (with
    // one) reaches the handler whose range holds the id; false when none does. `answer` gets
    // what the handler gave.
    virtual bool OnCmdMsg(CommandId id, ICmdUI* ui, std::optional<bool>* answer = nullptr);
    // A message reaches its handler; false when none is registered.
    virtual bool OnWndMsg(MessageId id, unsigned long wParam, long lParam, long* result);

    WindowCursor& GetCursor() { return m_cursor; }
    const WindowCursor& GetCursor() const { return m_cursor; }

    // The end of a drag with the middle button (the host's pan and turn); the point it ended at.
    virtual void OnMButtonUp(unsigned flags, int x, int y);
    int GetMButtonUps() const { return m_mButtonUps; }

protected:
    CommandMap m_commands;
    CmdUIMap m_cmdUIs;
    MessageMap m_messages;

private:
    int m_mButtonUps = 0;
    WindowCursor m_cursor;
};
