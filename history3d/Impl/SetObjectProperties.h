#pragma once
// Undo record of a change of the properties of a part's body or of a component itself (the id
// MixDataStore::componentItself): the properties before the change and after it, each written
// back whole through the controller. A body the part no longer has is passed over. The record of
// a component itself keeps its own hatch too (an instance's), which the same change announces.
#include <optional>

#include "draw3d/GrHatchNumbData.h"
#include "history3d/Command.h"
#include "partmodel3d/props/PropertiesContainer.h"

class IfComponent;

namespace undoredo::impl {

class SetObjectProperties final : public Command
{
public:
    using Hatch = std::optional<GrHatchNumbData>;

    SetObjectProperties(const CommandLocation& location, unsigned bodyId,
                        PropertiesContainer before, Hatch hatchBefore = std::nullopt);
    // The properties (and the own hatch) as the change left them.
    void TakeAfter(IfComponent& component);

    bool Redo() override { return Apply(m_after, m_hatchAfter); }
    bool Undo() override { return Apply(m_before, m_hatchBefore); }

    // The component's own hatch; none for a body or a component without one.
    static Hatch OwnHatchOf(const IfComponent& component, unsigned bodyId);

private:
    bool Apply(const PropertiesContainer& values, const Hatch& hatch);

    unsigned m_bodyId;
    PropertiesContainer m_before;
    PropertiesContainer m_after;
    Hatch m_hatchBefore;
    Hatch m_hatchAfter;
};

} // namespace undoredo::impl
