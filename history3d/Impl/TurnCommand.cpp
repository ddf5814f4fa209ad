#include "history3d/Impl/TurnCommand.h"

#include "modelstore3d/D3Document.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace undoredo::impl {

namespace {

// The document that holds the command's component now, or null when it cannot be found.
VexlorDocument* HoldingDocument(const Command& command)
{
    const CommandLocation location = command.GetLocation();
    D3Document* document = location.document.Get();
    if (!document)
        return nullptr;
    IfComponent* top = document->GetTopComponent(false, location.topEmbodimentPath);
    return top ? FindComponentDocument(top, location.componentPath) : nullptr;
}

} // namespace

TurnCommand::~TurnCommand()
{
    while (!m_commands.empty())
        m_commands.pop_back();
}

Command& TurnCommand::Add(std::unique_ptr<Command> command)
{
    return *m_commands.emplace_back(std::move(command));
}

void TurnCommand::Append(CommandList commands)
{
    std::move(commands.begin(), commands.end(), std::back_inserter(m_commands));
}

TurnCommand::CommandList TurnCommand::TakeCommands()
{
    return std::exchange(m_commands, {});
}

bool TurnCommand::Filter(const DocumentFilter& filter)
{
    if (!filter)
        return true;
    CommandList kept;
    for (std::unique_ptr<Command>& command : m_commands) {
        if (!command || filter(HoldingDocument(*command)))
            kept.push_back(std::move(command));
    }
    // The rejected commands go last first, as a step destroys its commands.
    while (!m_commands.empty())
        m_commands.pop_back();
    m_commands = std::move(kept);
    return !m_commands.empty();
}

} // namespace undoredo::impl
