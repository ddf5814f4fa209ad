#pragma once
// The host's clock and timers. Time is read from the installed clock: the steady clock, unless a
// test installed its own (testkit::ManualClock), so that timers, idle work and polling follow the
// test's time and no test sleeps.
//
// Timers fire on the UI thread, from RunDue, which the host's idle handler calls: each timer due
// by the clock's time fires once per call, earliest first, and is due again one period later.
// UI thread only.
#include <chrono>
#include <functional>
#include <optional>

namespace vexlor::clock {

using Ms = std::chrono::milliseconds;

class HostClock
{
public:
    virtual ~HostClock() = default;
    virtual Ms Now() const = 0;
    // Blocks the UI thread for the time (work that waits, such as a frame's pacing); a test's
    // clock moves its time on instead.
    virtual void Sleep(Ms time) const;
};

const HostClock& Get();
Ms Now();
// Sleeps on the installed clock; nothing for a time of 0 or less.
void Sleep(Ms time);
// Installs the clock (null: the steady clock again); the caller keeps it alive while installed.
void Install(const HostClock* clock);

} // namespace vexlor::clock

namespace vexlor::timer {

// A timer firing every `period` milliseconds (at least 1) from now; its id, never 0.
unsigned Start(unsigned period, std::function<void()> callback);
// False when no such timer runs.
bool Kill(unsigned id);
// Fires the timers due now; how many fired.
unsigned RunDue();
// When the earliest timer is due; none when no timer runs.
std::optional<clock::Ms> NextDue();

} // namespace vexlor::timer
