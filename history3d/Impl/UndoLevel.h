#pragma once
// One level of undo history: the step being recorded, the undo and redo stacks, the undo/redo
// lock and the mark.
//
// Both stacks hold at most StepsPerLevel steps, allocated with the level. The mark is the undo
// count when it was set (-1: no mark); when a new step pushes the oldest one off a full undo
// stack, the mark moves down with the steps, so it keeps pointing between the same two steps.
// Destroying a level destroys the redo steps, then the undo steps, then the open step.
#include "history3d/Impl/StepRing.h"
#include "history3d/Impl/TurnCommand.h"

#include <cstdint>
#include <memory>

namespace undoredo::impl {

inline constexpr int StepsPerLevel = 100;

struct UndoLevel
{
    std::unique_ptr<TurnCommand> openStep;
    StepRing undo{StepsPerLevel};
    StepRing redo{StepsPerLevel};
    std::int32_t undoRedoLock = 0;
    std::int32_t mark = -1;

    // Pushes a finished step onto the undo stack; a step pushed off the full stack is destroyed.
    void PushUndo(std::unique_ptr<TurnCommand> step)
    {
        const std::unique_ptr<TurnCommand> dropped = undo.Push(std::move(step));
        if (dropped && mark > 0)
            --mark;
    }
    void PushRedo(std::unique_ptr<TurnCommand> step)
    {
        const std::unique_ptr<TurnCommand> dropped = redo.Push(std::move(step));
    }
};

} // namespace undoredo::impl
