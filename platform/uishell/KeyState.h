#pragma once
// Whether a key (by its virtual-key number: 16 Shift, 17 Ctrl) is held down now, as the host's
// input reports it; a scripted user presses and releases keys with SetKeyDown. UI thread only.
#include <set>

namespace hostkeys {

inline std::set<int>& Pressed()
{
    static std::set<int> pressed;
    return pressed;
}

inline bool IsKeyDown(int virtualKey)
{
    return Pressed().count(virtualKey) != 0;
}

inline void SetKeyDown(int virtualKey, bool down)
{
    if (down)
        Pressed().insert(virtualKey);
    else
        Pressed().erase(virtualKey);
}

} // namespace hostkeys
