#pragma once
// Embodiment changes that keep the embodiments: another one made current (in the document or
// in an instance of it), and one moved among its siblings.
#include "history3d/Command.h"

#include "geomix/ComponentPath.h"
#include "geomix/MbPath.h"

#include <cstdint>

class IfComponent;
class VarVariantsHolder;

namespace undoredo::impl {

// Redo makes the new embodiment current, undo the old one; nothing happens when the component
// or the embodiment is gone. The location is the top component of the component whose
// embodiment changes; an instance's component is found again below it by its path.
class SetEmbodyment final : public Command
{
public:
    SetEmbodyment(const CommandLocation& location, IfComponent& component, const MbPath& newPath);

    bool Redo() override { return Apply(m_newPath); }
    bool Undo() override { return Apply(m_oldPath); }

private:
    bool Apply(const MbPath& path) const;

    ComponentPath m_instancePath;
    MbPath m_newPath;
    MbPath m_oldPath;
};

// Each run puts the embodiment back after the sibling it followed before the previous run (0:
// first) and keeps the one it follows now, so undo and redo alternate the two places. The
// location is the document's main top component.
class MoveEmbodiment final : public Command
{
public:
    MoveEmbodiment(const CommandLocation& location, const VarVariantsHolder& embodiment);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    // The id of the sibling before the embodiment now; 0 when it is first or not found.
    std::uint32_t Predecessor() const;
    bool Swap();

    MbPath m_embodimentPath;
    std::uint32_t m_predecessorId = 0;
};

} // namespace undoredo::impl
