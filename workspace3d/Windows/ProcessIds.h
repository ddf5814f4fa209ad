#pragma once
// The classes of command ids that the window and the editor tell apart when they ask what runs.

// Commands that serve the others (views, projections, the built-in selection commands...).
bool IsServiceProcessId(unsigned id);
// The host's commands a 3D window accepts as its active process: the service list under the
// name the window's own tests give it.
inline bool IsHostProcessCommandId(unsigned id)
{
    return IsServiceProcessId(id);
}
// Commands that count as active work in a window.
bool IsActiveProcessCommandId(unsigned id);
// Ids that a process running on top of another does not hide it by (the host's transparent ones).
bool IsTransparentProcessId(unsigned id);
