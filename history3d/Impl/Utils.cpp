#include "history3d/Impl/Utils.h"

#include "history3d/Impl/TurnCommand.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"

#include <vector>

namespace undoredo::impl {

namespace {

enum class CommandRun { skipped, ran, refused };

// Runs one command in a model process of its component.
CommandRun RunCommand(Command* command, ExecuteType type)
{
    if (!command || !command->IsEnabled())
        return CommandRun::skipped;
    IfComponent* component = ResolveCommandLocation(command->GetLocation());
    if (!component)
        return CommandRun::skipped;
    const std::size_t refusedBefore = model::CountRefusedSteps();
    model::utils::Process(*component, [command, type] {
        if (type == ExecuteType::Undo) {
            command->Undo();
            command->AfterUndo();
        } else {
            command->Redo();
            command->AfterRedo();
        }
    });
    return model::CountRefusedSteps() == refusedBefore ? CommandRun::ran : CommandRun::refused;
}

ExecuteType Opposite(ExecuteType type)
{
    return type == ExecuteType::Undo ? ExecuteType::Redo : ExecuteType::Undo;
}

} // namespace

StepRun ExecuteUndoCommand(D3Document* document, TurnCommand* step, ExecuteType type)
{
    if (type != ExecuteType::Undo && type != ExecuteType::Redo) {
        VX_ASSERT(false);
        return StepRun::nothing;
    }
    if (!document || !step)
        return StepRun::nothing;
    StepRun result = StepRun::nothing;
    model::utils::Process(document->GetModel(), [step, type, &result] {
        const TurnCommand::CommandList& commands = step->Commands();
        const bool backwards = type == ExecuteType::Undo;
        std::vector<Command*> done;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            Command* command = commands[backwards ? commands.size() - 1 - i : i].get();
            const CommandRun run = RunCommand(command, type);
            if (run == CommandRun::refused) {
                for (auto taken = done.rbegin(); taken != done.rend(); ++taken)
                    RunCommand(*taken, Opposite(type));
                result = StepRun::refused;
                return;
            }
            if (run == CommandRun::ran) {
                done.push_back(command);
                result = StepRun::ran;
            }
        }
    });
    return result;
}

} // namespace undoredo::impl
