#include "testkit/ManualClock.h"

#include <algorithm>

namespace testkit {

ManualClock::ManualClock(vexlor::clock::Ms start) : m_now(start)
{
    vexlor::clock::Install(this);
}

ManualClock::~ManualClock()
{
    vexlor::clock::Install(nullptr);
}

unsigned ManualClock::Advance(vexlor::clock::Ms step)
{
    const vexlor::clock::Ms end = m_now + step;
    unsigned fired = 0;
    for (auto due = vexlor::timer::NextDue(); due && *due <= end; due = vexlor::timer::NextDue()) {
        m_now = std::max(m_now, *due);
        fired += vexlor::timer::RunDue();
    }
    m_now = end;
    return fired;
}

void ManualClock::Sleep(vexlor::clock::Ms time) const
{
    m_now += time;
}

unsigned ManualClock::RunOut(vexlor::clock::Ms limit)
{
    const vexlor::clock::Ms end = m_now + limit;
    unsigned fired = 0;
    for (auto due = vexlor::timer::NextDue(); due && *due <= end; due = vexlor::timer::NextDue())
        fired += Advance(std::max(*due - m_now, vexlor::clock::Ms(0)));
    return fired;
}

} // namespace testkit
