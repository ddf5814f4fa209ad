#pragma once
// Undo record of a change of an instance's source or of its observe-source-file flag: the
// source (its hold included, so the document it shows stays open while the record can bring it
// back) and the flag before the change, swapped with the present ones at each run.
#include "history3d/Command.h"
#include "history3d/Impl/NamedReference.h"
#include "partmodel3d/InstanceObject.h"

namespace undoredo::impl {

class InstanceSource final : public Command
{
public:
    // At the assembly listing the instance, before the change.
    InstanceSource(const CommandLocation& location, const PartObject& instance);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    NamedReference m_instance;
    model::instance::Source m_source;
    bool m_observe = false;
};

} // namespace undoredo::impl
