#include "exchange3d/Impl/ModelInPlaceInstance.h"

#include "diagkit/Assert.h"

namespace converters {

std::uint32_t InPlaceInstance::GetContentHash() const
{
    VX_ASSERT(false);
    return 0;
}

} // namespace converters
