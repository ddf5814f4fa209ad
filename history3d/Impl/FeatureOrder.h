#pragma once
// Undo records of the order of a part's tree: a feature put into a folder (PlaceInto), a
// feature moved behind another (PlaceAfter), and the part's roll-back position
// (RollBackIndex). Each keeps features by name and type and changes the tree through the
// model's controllers.
//
// PlaceInto and PlaceAfter hold both directions from construction on, taken before the change.
// RollBackIndex swaps: each run sets the position it keeps and keeps the one it replaced, so it
// is right while undo and redo alternate, which the undo and redo stacks guarantee. "No
// roll-back" is a position like any other and is restored as such.
#include "history3d/Command.h"
#include "history3d/Impl/NamedReference.h"

class IfFeature;

namespace undoredo::impl {

class PlaceInto final : public Command
{
public:
    // An absent container is the top of the part.
    PlaceInto(const CommandLocation& location, IfFeature* moved, IfFeature* newContainer,
              IfFeature* oldContainer);

    bool Redo() override;
    bool Undo() override;

private:
    bool Place(const NamedReference& container);

    NamedReference m_feature;
    NamedReference m_newContainer;
    NamedReference m_oldContainer;
};

class PlaceAfter final : public Command
{
public:
    PlaceAfter(const CommandLocation& location, IfFeature* moved, IfFeature* target);

    // Places the feature after the target.
    bool Redo() override;
    // Places the feature after its old predecessor, then back into its old container (the top
    // of the part included), since following the predecessor may have put it into another.
    bool Undo() override;

private:
    bool Place(const NamedReference& after, bool restoreContainer);

    NamedReference m_feature;
    NamedReference m_oldPredecessor;
    NamedReference m_target;
    NamedReference m_oldContainer;
};

class RollBackIndex final : public Command
{
public:
    // Keeps the part's roll-back object as it is now (empty: no roll-back).
    explicit RollBackIndex(const CommandLocation& location);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    NamedReference m_rollBack;
};

} // namespace undoredo::impl
