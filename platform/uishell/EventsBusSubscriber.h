#pragma once
// A subscriber of the host's events bus: its two tables, one binding command ranges to what
// executes them, one binding them to what updates their menu items and buttons. Within one table
// ranges should not overlap: a range equivalent to one already present replaces its handler.
#include "basekit/FunctionArgsWrapper.h"
#include "hostkit/CmdUI.h"
#include "uishell/CommandRange.h"

#include <functional>
#include <map>
#include <optional>

class EventsBusSubscriber
{
public:
    using CommandsRange = CommandRange;
    using CommandHandler = std::function<std::optional<bool>(CommandId)>;
    using CmdUIHandler = std::function<std::optional<bool>(ICmdUI*)>;
    using CommandMap = std::map<CommandsRange, CommandHandler>;
    using CmdUIMap = std::map<CommandsRange, CmdUIHandler>;

    virtual ~EventsBusSubscriber() = default;

    const CommandMap& GetCommandMap() const { return m_commands; }
    const CmdUIMap& GetCmdUIMap() const { return m_cmdUIs; }

protected:
    CommandMap m_commands;
    CmdUIMap m_cmdUIs;
};
