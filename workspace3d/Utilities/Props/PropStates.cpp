#include "workspace3d/Utilities/Props/PropStates.h"

#include "diagkit/Assert.h"

namespace {

// The state for an identifier of the range starting at `first`; nothing outside it.
bool StateOf(unsigned id, unsigned first, std::uint32_t& state)
{
    if (id < first || id > first + 2) {
        VX_ASSERT_AS(false, "(0)");
        return false;
    }
    state = id - first;
    return true;
}

unsigned IdOf(std::uint32_t state, unsigned first)
{
    if (state > 2) {
        VX_ASSERT_AS(false, "(0)");
        return 0xFFFFFFFF;
    }
    return first + state;
}

} // namespace

unsigned GetPropVisibilityID(ELayeredVisibilityStates state)
{
    return state <= 2 ? 905 + state : state;
}

unsigned GetPropEditabilityID(ELayeredEditabilityStates state) { return IdOf(state, 908); }

unsigned GetPropProjectabilityID(ELayeredProjectabilityStates state) { return IdOf(state, 911); }

void PropLayeredObject::SetVisibilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 905, state))
        m_visibility = static_cast<ELayeredVisibilityStates>(state);
}

void PropLayeredObject::SetProjectabilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 911, state))
        m_projectability = static_cast<ELayeredProjectabilityStates>(state);
}

void PropEditabilityObject::SetEditabilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 908, state))
        m_state = static_cast<ELayeredEditabilityStates>(state);
}
