#include "basekit/HostClock.h"

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

namespace vexlor::clock {
namespace {
class SteadyClock final : public HostClock
{
public:
    Ms Now() const override
    {
        return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

const HostClock*& Installed()
{
    static const HostClock* installed = nullptr;
    return installed;
}
} // namespace

const HostClock& Get()
{
    static const SteadyClock steady;
    return Installed() ? *Installed() : steady;
}

Ms Now()
{
    return Get().Now();
}

void HostClock::Sleep(Ms time) const
{
    std::this_thread::sleep_for(time);
}

void Sleep(Ms time)
{
    if (time > Ms(0))
        Get().Sleep(time);
}

void Install(const HostClock* clock)
{
    Installed() = clock;
}

} // namespace vexlor::clock

namespace vexlor::timer {
namespace {
struct Timer
{
    clock::Ms period;
    clock::Ms due;
    std::function<void()> callback;
};

struct Timers
{
    unsigned lastId = 0;
    std::map<unsigned, Timer> running;
};

Timers& All()
{
    static Timers timers;
    return timers;
}
} // namespace

unsigned Start(unsigned period, std::function<void()> callback)
{
    const clock::Ms step(std::max(period, 1u));
    const unsigned id = ++All().lastId;
    All().running.emplace(id, Timer{step, clock::Now() + step, std::move(callback)});
    return id;
}

bool Kill(unsigned id)
{
    return All().running.erase(id) != 0;
}

unsigned RunDue()
{
    const clock::Ms now = clock::Now();
    std::vector<std::pair<clock::Ms, unsigned>> due;
    for (const auto& [id, timer] : All().running)
        if (timer.due <= now)
            due.emplace_back(timer.due, id);
    std::sort(due.begin(), due.end());
    unsigned fired = 0;
    for (const auto& [when, id] : due) {
        const auto found = All().running.find(id);
        if (found == All().running.end())
            continue; // killed by an earlier callback
        Timer& timer = found->second;
        while (timer.due <= now)
            timer.due += timer.period;
        const std::function<void()> callback = timer.callback;
        callback();
        ++fired;
    }
    return fired;
}

std::optional<clock::Ms> NextDue()
{
    std::optional<clock::Ms> next;
    for (const auto& [id, timer] : All().running)
        if (!next || timer.due < *next)
            next = timer.due;
    return next;
}

} // namespace vexlor::timer
