#pragma once
// One undo step: the commands of one recorded change, in recording order.
//
// Guarantees: the step owns its commands and destroys them last first. Running them backwards
// (undo) or forwards (redo) is the runner's business; the step only keeps the order.
#include "history3d/Command.h"

#include <functional>
#include <memory>
#include <vector>

class VexlorDocument;

namespace undoredo::impl {

class TurnCommand
{
public:
    using CommandList = std::vector<std::unique_ptr<Command>>;
    // Answers whether a command of the given document stays; the document may be null.
    using DocumentFilter = std::function<bool(VexlorDocument*)>;

    TurnCommand() = default;
    TurnCommand(const TurnCommand&) = delete;
    TurnCommand& operator=(const TurnCommand&) = delete;
    virtual ~TurnCommand();

    // Appends one command and answers it, still owned by the step.
    Command& Add(std::unique_ptr<Command> command);
    void Append(CommandList commands);
    bool IsEmpty() const { return m_commands.empty(); }
    const CommandList& Commands() const { return m_commands; }
    // Hands all commands out in their order; the step is empty afterwards.
    CommandList TakeCommands();

    // Keeps, in their order, the commands for whose document the filter answers true (and null
    // slots); destroys the others. An empty filter keeps everything and answers true. Otherwise
    // answers whether a command remains.
    bool Filter(const DocumentFilter& filter);

private:
    CommandList m_commands;
};

} // namespace undoredo::impl
