#pragma once
// A clock for tests: installed as the host's clock while it lives, it stands still until the test
// moves it on. Advance fires every timer at each of its due times on the way, earliest first.
#include "basekit/HostClock.h"

namespace testkit {

class ManualClock final : public vexlor::clock::HostClock
{
public:
    explicit ManualClock(vexlor::clock::Ms start = vexlor::clock::Ms(0));
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock() override;

    vexlor::clock::Ms Now() const override { return m_now; }
    // Moves the time on by `step`; how many timer calls fired on the way.
    unsigned Advance(vexlor::clock::Ms step);
    // Moves the time on by `step` as work on the UI thread does: no timer fires on the way (the
    // due ones fire at the next Advance).
    void Spend(vexlor::clock::Ms step) { m_now += step; }
    // A sleep of the code under test spends the time.
    void Sleep(vexlor::clock::Ms time) const override;
    // Advances from one due time to the next until no timer runs or `limit` has passed; how many
    // timer calls fired. Runs out what timers drive (an animation) without the test knowing
    // their periods.
    unsigned RunOut(vexlor::clock::Ms limit = vexlor::clock::Ms(60000));

private:
    mutable vexlor::clock::Ms m_now;
};

} // namespace testkit
