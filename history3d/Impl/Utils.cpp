#include "history3d/Impl/Utils.h"

#include "history3d/Impl/TurnCommand.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"

namespace undoredo::impl {

namespace {

// Runs one command in a model process of its component; false when it was not run.
bool RunCommand(Command* command, ExecuteType type)
{
    if (!command || !command->IsEnabled())
        return false;
    IfComponent* component = ResolveCommandLocation(command->GetLocation());
    if (!component)
        return false;
    model::utils::Process(*component, [command, type] {
        if (type == ExecuteType::Undo) {
            command->Undo();
            command->AfterUndo();
        } else {
            command->Redo();
            command->AfterRedo();
        }
    });
    return true;
}

} // namespace

bool ExecuteUndoCommand(D3Document* document, TurnCommand* step, ExecuteType type)
{
    if (type != ExecuteType::Undo && type != ExecuteType::Redo) {
        VX_ASSERT(false);
        return false;
    }
    if (!document || !step)
        return false;
    bool executed = false;
    model::utils::Process(document->GetModel(), [step, type, &executed] {
        const TurnCommand::CommandList& commands = step->Commands();
        if (type == ExecuteType::Undo) {
            for (auto command = commands.rbegin(); command != commands.rend(); ++command)
                executed = RunCommand(command->get(), type) || executed;
        } else {
            for (const std::unique_ptr<Command>& command : commands)
                executed = RunCommand(command.get(), type) || executed;
        }
    });
    return executed;
}

} // namespace undoredo::impl
