#pragma once
// Running one undo step.
class D3Document;

namespace undoredo::impl {

class TurnCommand;

enum class ExecuteType : int { Redo = 0, Undo = 1 };

// Runs the step's commands inside one model process of the document: backwards for undo,
// forwards for redo. A command runs when it is enabled and its location finds its component,
// inside a model process of that component (Undo then AfterUndo, or Redo then AfterRedo).
// Answers whether at least one command ran. Another execute type asserts and runs nothing.
bool ExecuteUndoCommand(D3Document* document, TurnCommand* step, ExecuteType type);

} // namespace undoredo::impl
