#pragma once
// Undo record of a change of the properties of a part's body or of a component itself (the id
// MixDataStore::componentItself): the properties before the change and after it, each written
// back whole through the controller. A body the part no longer has is passed over.
#include "history3d/Command.h"
#include "partmodel3d/props/PropertiesContainer.h"

class IfComponent;

namespace undoredo::impl {

class SetObjectProperties final : public Command
{
public:
    SetObjectProperties(const CommandLocation& location, unsigned bodyId,
                        PropertiesContainer before);
    // The properties as the change left them.
    void TakeAfter(IfComponent& component);

    bool Redo() override { return Apply(m_after); }
    bool Undo() override { return Apply(m_before); }

private:
    bool Apply(const PropertiesContainer& values);

    unsigned m_bodyId;
    PropertiesContainer m_before;
    PropertiesContainer m_after;
};

} // namespace undoredo::impl
