#pragma once
// Running one undo step.
class D3Document;

namespace undoredo::impl {

class TurnCommand;

enum class ExecuteType : int { Redo = 0, Undo = 1 };

// What running a step came to.
enum class StepRun {
    nothing, // no command found its component: the step no longer applies to anything
    ran,
    refused, // a subscriber refused a change a command made; the step was taken back
};

// Runs the step's commands inside one model process of the document: backwards for undo,
// forwards for redo. A command runs when it is enabled and its location finds its component,
// inside a model process of that component (Undo then AfterUndo, or Redo then AfterRedo).
// When a subscriber refuses a change that a command makes, the commands of the step that ran
// before it are run the other way, newest first, so the step is either done or not done at
// all. Another execute type asserts and runs nothing.
StepRun ExecuteUndoCommand(D3Document* document, TurnCommand* step, ExecuteType type);

} // namespace undoredo::impl
