#pragma once
// The undo manager of one 3D document, as the rest of the system sees it.
//
// The manager keeps the document's history as undo steps in a stack of levels: the bottom level
// is the document's own history, a nested level holds the steps of one long interactive
// operation until it is closed. Each level keeps at most 100 undo and 100 redo steps; the
// oldest step is dropped when a new one arrives. A change is recorded inside a transaction;
// one transaction makes one undo step.
//
// Ownership: the document editor owns the manager. A transaction object belongs to whoever
// asked for it and must be destroyed before the manager. All calls come from the UI thread.
#include "filemodel/BaseUndoProcessor.h"
#include "partmodel3d/SequencingOfActions.h"

#include <functional>
#include <memory>
#include <vector>

class D3Document;
class IfComponent;
class MdUndoItem;
class VexlorDocument;

namespace undoredo {

class Command;

class IManager : public BaseUndoProcessor
{
public:
    // A transaction for this manager while the document is alive, else null. Destroying it
    // closes the step it opened; a transaction opened while a step is open on the top level,
    // or while recording is locked, joins that step and closes nothing.
    virtual std::unique_ptr<ISequencingOfActions> BeginTransaction() = 0;
    virtual ~IManager() = default;

    // Locks (false) or unlocks (true) recording; locks nest. While locked, nothing is recorded.
    virtual void EnableRecording(bool enable) = 0;
    virtual bool IsRecordingEnabled() const = 0;
    // Locks (true) or unlocks (false) undo and redo of the top level; locks nest.
    virtual void LockUndoRedo(bool lock) = 0;
    // Whether the top level offers a step to undo (true) or redo (false).
    virtual bool CanUndoRedo(bool undo) const = 0;
    // Keeps only the bottom level and empties its undo and redo stacks.
    virtual void ClearHistory() = 0;
    // Adds all commands as one step, or to the step already open.
    virtual void AddCommands(std::vector<std::unique_ptr<Command>> commands) = 0;
    // Adds the command to the open step (a step of its own outside a transaction) and, with
    // snapshot, lets it save its state now. While recording is locked the command stays in the
    // caller's pointer and the answer is true; a null command, or nothing to add it to because
    // the document is gone, answers false and leaves the command there too.
    virtual bool AddCommand(std::unique_ptr<Command>&& command, bool snapshot) = 0;
    // Sets (true) or clears (false) the top level's mark at its present undo count.
    virtual void SetMark(bool set) = 0;
    // Opens (true) a new top level, or closes (false) the top level and hands its undo steps
    // down to the level below.
    virtual void NestLevel(bool open) = 0;
    virtual bool IsNested() const = 0;
    // Folds the top level's steps made since the mark into one open step, keeping only commands
    // whose document passes the filter (all commands with an empty filter): chronological
    // order, or the newest step's commands first with newestFirst. Answers the transaction
    // that holds the folded step (destroying it closes the step), or null when nothing was
    // folded. Clears the mark.
    virtual std::unique_ptr<ISequencingOfActions>
    CollapseSinceMark(bool newestFirst, std::function<bool(VexlorDocument*)> filter) = 0;
    // Take back (Undo) or repeat (Redo) the newest step of the top level, passing over steps
    // whose commands no longer apply to anything. Refused while a step is open there.
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Forgets the newest redo step of the top level.
    virtual void DropLastRedo() = 0;
    // Forgets, without undoing them, the top level's steps made since the mark; clears it.
    virtual void DiscardSinceMark() = 0;
    // Empties the top level's undo and redo stacks; its open step, lock and mark stay.
    virtual void ClearLevel() = 0;
    // Forgets the top level's open step with all its commands.
    virtual void DiscardOpenTurn() = 0;
    // Whether the bottom level has an open step.
    virtual bool IsTransactionOpen() const = 0;
    // The document while it is alive, else null.
    virtual D3Document* GetDocument() const = 0;
    // Records a change of the component's variables that reaches the model without a
    // notification: called with the host's undo item (kind 60) before the change, it takes the
    // item's saved container and object and keeps the variables as they are now. False, taking
    // nothing, when the document is gone, the item is not such an item, or the component has no
    // location.
    virtual bool AddVariablesUndo(std::unique_ptr<MdUndoItem>& item, IfComponent& component) = 0;
};

// The undo manager of the document: one empty level, recording enabled. A null document gives
// a manager whose document is never alive.
std::unique_ptr<IManager> CreateManager(D3Document* document);

} // namespace undoredo
