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

#include <cstddef>
#include <vector>

class IfComponent;
class IfFeature;
class PartRebuildResult;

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
    // The features in the order the move was given them, before they move.
    PlaceAfter(const CommandLocation& location, const std::vector<IfFeature*>& moved,
               IfFeature* target);

    // Moves the features after the target again, as one move: each object moved alone could
    // join a folder the move as a whole keeps them out of.
    bool Redo() override;
    // Puts each feature back after its old predecessor, earliest old place first (so that a
    // predecessor that moved too is back before its follower), then back into its old container
    // (the top of the part included), since following the predecessor may have put it into
    // another.
    bool Undo() override;

private:
    struct Moved
    {
        NamedReference feature;
        NamedReference oldPredecessor;
        NamedReference oldContainer;
        std::size_t oldIndex = 0;
    };

    void RestoreContainers(IfComponent& component, PartRebuildResult& part) const;

    std::vector<Moved> m_moved; // in the order the move was given them
    NamedReference m_target;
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
