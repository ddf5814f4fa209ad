#include "basekit/ArrayGrowth.h"

#include "basekit/ExceptionMode.h"

#include <cstdint>
#include <new>

namespace {

thread_local bool t_exceptionMode = false;

struct InjectedFailures
{
    bool active = false;
    std::size_t succeeding = 0; // growths still to succeed before they fail
    std::size_t failures = 0;   // growths failed by the current scope
};
thread_local InjectedFailures t_injected;

bool InjectedFailure() noexcept
{
    if (!t_injected.active)
        return false;
    if (t_injected.succeeding > 0) {
        --t_injected.succeeding;
        return false;
    }
    ++t_injected.failures;
    return true;
}

} // namespace

bool ExceptionMode::IsEnabled() noexcept
{
    return t_exceptionMode;
}

bool ExceptionMode::Enable(bool enable) noexcept
{
    const bool previous = t_exceptionMode;
    t_exceptionMode = enable;
    return previous;
}

namespace basekit {

ScopedGrowthFailure::ScopedGrowthFailure(std::size_t succeeding) noexcept
    : m_previousSucceeding(t_injected.succeeding), m_previousFailures(t_injected.failures),
      m_previousActive(t_injected.active)
{
    t_injected = {true, succeeding, 0};
}

ScopedGrowthFailure::~ScopedGrowthFailure()
{
    t_injected = {m_previousActive, m_previousSucceeding, m_previousFailures};
}

std::size_t ScopedGrowthFailure::Failures() const noexcept
{
    return t_injected.failures;
}

namespace detail {

void* AllocateElements(std::size_t count, std::size_t elementSize) noexcept
{
    constexpr auto maxBytes = static_cast<std::size_t>(PTRDIFF_MAX);
    if (count == 0 || elementSize == 0 || count > maxBytes / elementSize)
        return nullptr;
    if (InjectedFailure())
        return nullptr;
    const std::size_t bytes = count * elementSize;
    return ::operator new(bytes, std::nothrow);
}

void FreeElements(void* storage) noexcept
{
    ::operator delete(storage);
}

bool GrowthFailed()
{
    if (ExceptionMode::IsEnabled())
        throw std::bad_alloc();
    return false;
}

} // namespace detail
} // namespace basekit
