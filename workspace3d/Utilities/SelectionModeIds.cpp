#include "workspace3d/Utilities/SelectionModeIds.h"

#include <array>
#include <cstdint>

namespace selection {
namespace {

// Index: the mode number.
constexpr std::array<unsigned, 3> kEdgeModeIds{62336, 62337, 62356};
constexpr std::array<unsigned, 7> kFaceModeIds{62391, 62392, 62396, 62393, 62331, 62395, 62394};

template <std::size_t N> unsigned IdOf(const std::array<unsigned, N>& ids, std::uint32_t mode)
{
    return mode < N ? ids[mode] : 0;
}

// N, one past the last mode, when no mode has the id.
template <std::size_t N> std::uint32_t ModeOf(const std::array<unsigned, N>& ids, unsigned id)
{
    std::uint32_t mode = 0;
    while (mode < N && ids[mode] != id)
        ++mode;
    return mode;
}

} // namespace

unsigned GetIdByEdgeMode(chain::AutoCollectEdgeMode mode)
{
    return IdOf(kEdgeModeIds, static_cast<std::uint32_t>(mode));
}

chain::AutoCollectEdgeMode GetEdgeModeById(unsigned id)
{
    return chain::AutoCollectEdgeMode(ModeOf(kEdgeModeIds, id));
}

unsigned GetIdByFaceMode(chain::AutoCollectFaceMode mode)
{
    return IdOf(kFaceModeIds, static_cast<std::uint32_t>(mode));
}

chain::AutoCollectFaceMode GetFaceModeById(unsigned id)
{
    return chain::AutoCollectFaceMode(ModeOf(kFaceModeIds, id));
}

} // namespace selection
