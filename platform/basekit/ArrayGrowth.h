#pragma once
// How the base library's arrays and legacy strings get their memory, and the host's rule for
// a growth that cannot get it: the growth answers false and the container keeps its old
// contents, unless ExceptionMode is on for the thread, when std::bad_alloc is thrown (the
// container still keeps its old contents).
//
// A growth fails when
//  - the allocation itself fails (operator new without exceptions answers null);
//  - the asked count's byte size would pass PTRDIFF_MAX, the largest object C++ allows: such a
//    count is refused before any memory is asked for, so Reserve(SYS_MAX_T / 2) fails at once
//    and a test can check the rule without exhausting memory;
//  - a ScopedGrowthFailure of the calling thread says so (tests only, below).
#include <cstddef>

namespace basekit {

// For tests of the failure paths of callers (a list that could not grow must stay as it
// was): while it lives, the container growths of the calling thread fail once `succeeding`
// more of them have succeeded, so ScopedGrowthFailure{} fails the very next one and every one
// after it. Only the thread that made it is affected; the previous scope, if any, comes back
// when it ends. Production code never makes one.
class ScopedGrowthFailure
{
public:
    explicit ScopedGrowthFailure(std::size_t succeeding = 0) noexcept;
    ~ScopedGrowthFailure();
    ScopedGrowthFailure(const ScopedGrowthFailure&) = delete;
    ScopedGrowthFailure& operator=(const ScopedGrowthFailure&) = delete;

    // The growths failed on purpose since the innermost live scope of the thread began.
    std::size_t Failures() const noexcept;

private:
    std::size_t m_previousSucceeding;
    std::size_t m_previousFailures;
    bool m_previousActive;
};

namespace detail {

// Raw storage for `count` elements of `elementSize` bytes each (count > 0), aligned for any
// type of at most __STDCPP_DEFAULT_NEW_ALIGNMENT__; null when the growth fails as said above.
void* AllocateElements(std::size_t count, std::size_t elementSize) noexcept;
void FreeElements(void* storage) noexcept;

// The answer of a growth that got no memory: throws std::bad_alloc when ExceptionMode is on,
// otherwise answers false.
bool GrowthFailed();

} // namespace detail
} // namespace basekit
