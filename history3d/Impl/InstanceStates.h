#pragma once
// Undo record of a change of an instance's own states that their controllers set one by one:
// its additional number, instance setting, observing of the source file and the
// bill-of-materials flags. It keeps the states the change left behind it and swaps them back
// through the controllers, each only where it differs.
#include <cstdint>
#include <string>

#include "history3d/Command.h"

class IfAssmComponent;

namespace undoredo::impl {

// The instance whose component the location finds; null when it finds none.
IfAssmComponent* ResolveInstance(const CommandLocation& location);

struct InstanceStateValues
{
    std::wstring addNum;
    std::int64_t instanceSetting = 0;
    bool observeSourceFile = false;
    bool createSpcObject = false;
    bool revealComposition = false;

    static InstanceStateValues Of(const IfAssmComponent& instance);
    bool operator==(const InstanceStateValues&) const = default;
};

class InstanceStates final : public Command
{
public:
    // At the instance's component, with the states before the change.
    InstanceStates(const CommandLocation& location, InstanceStateValues before);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    InstanceStateValues m_values;
};

} // namespace undoredo::impl
