#pragma once
// Undo record of a change of the layers of objects: per object, its name and type, the layer it
// had and the layer the change gives it, all taken before the change. Objects that no longer
// exist are left out; the others get their layers in one controller call.
#include "history3d/Command.h"
#include "history3d/Impl/NamedReference.h"

#include <utility>
#include <vector>

class IfLayered;

namespace undoredo::impl {

class SetObjectsLayer final : public Command
{
public:
    // Pairs of an object and the layer it gets; objects without a name are passed over.
    SetObjectsLayer(const CommandLocation& location,
                    const std::vector<std::pair<IfLayered*, unsigned>>& layers);

    bool Redo() override { return Apply(true); }
    bool Undo() override { return Apply(false); }

private:
    struct Entry
    {
        unsigned newLayer;
        unsigned oldLayer;
        NamedReference object;
    };

    bool Apply(bool redo);

    std::vector<Entry> m_entries;
};

} // namespace undoredo::impl
