#pragma once
// Rebuilding a component: its part built again from the first object, and the components below
// it taking in their sources as they are now (model::TakeInSources), so that they no longer
// count as modified. Notified as D3NotifyRebuild with the component.
#include <cstdint>

#include "modelctl3d/ModelAction.h"

class IfComponent;

namespace controller::rebuild {

// The host's rebuild options: three bytes in order, passed as one value (0x10100 is the bytes
// 0, 1, 1). Every rebuild here builds the whole part, whatever they say.
struct RebuildParams
{
    std::uint32_t value = 0;
};

// Refused (0) for a component without a part.
ModelActionPtr Rebuild(IfComponent& component, RebuildParams params);

} // namespace controller::rebuild
