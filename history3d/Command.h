#pragma once
// Base of every undo command: one recorded change that can be taken back and repeated.
//
// A command knows where it applies (its location, fixed at construction) and is run by the undo
// manager inside a model process of its component: Undo then AfterUndo to take the change
// back, Redo then AfterRedo to repeat it; their results are not looked at. A disabled command
// is skipped. Commands never point to the manager or keep model objects across steps; they
// find their objects again through the location.
#include "history3d/CommandLocation.h"

class IfVexlorRWModel;

namespace undoredo {

class Command
{
public:
    explicit Command(const CommandLocation& location);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command();

    virtual bool IsEnabled() const;
    virtual void SetEnabled(bool enabled);
    virtual bool Redo();
    virtual void AfterRedo();
    virtual bool Undo();
    virtual void AfterUndo();
    // Saves the command's present state for a later Undo or Redo; called when the command is
    // added with the snapshot flag.
    virtual void Snapshot();
    // Restore the command's state from, and store it into, an in-memory read/write model; the
    // command state store calls them, the manager never does.
    virtual bool Read(IfVexlorRWModel* model);
    virtual bool Write(IfVexlorRWModel* model);
    virtual void AfterRead();
    virtual void AfterWrite();

    CommandLocation GetLocation() const { return m_location; }

private:
    CommandLocation m_location;
    bool m_enabled = true;
};

} // namespace undoredo
