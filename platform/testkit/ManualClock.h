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

private:
    vexlor::clock::Ms m_now;
};

} // namespace testkit
