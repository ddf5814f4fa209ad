#pragma once
// The counted base of the system's own classes.
//
// - WeakImpBase makes the weak token on the first GetWeak and expires it before the object is
//   deleted, so a weak reference never sees a half-destroyed object as alive.
// - RcBase<Policy> counts with boost's thread_safe_counter (atomic) or thread_unsafe_counter.
//   The constructor flag starts the count at 1 instead of 0. Release at zero, or while the
//   count is already zero, expires the weak references and deletes the object.
//
// A class joins its interfaces with the counting by inheriting both:
//   class Branch : public IfSomething, public RcBase<boost::sp_adl_block::thread_safe_counter>
// IRefCounter and IWeakRef are virtual bases, so RcBase's overrides serve every interface.
#include "basekit/IRefCounter.h"

#include <boost/smart_ptr/intrusive_ref_counter.hpp>
#include <mutex>

class WeakImpBase : public virtual IWeakRef
{
public:
    WeakReference GetWeak() const override
    {
        std::call_once(m_tokenOnce, [this] { m_token = std::make_shared<const bool>(true); });
        return WeakReference(m_token);
    }

protected:
    WeakImpBase() = default;
    WeakImpBase(const WeakImpBase&) {}             // a copy is a new object with its own token
    WeakImpBase& operator=(const WeakImpBase&) { return *this; }
    ~WeakImpBase() override { ExpireWeak(); }

    void ExpireWeak() const { m_token.reset(); }

private:
    mutable std::once_flag m_tokenOnce;
    mutable std::shared_ptr<const bool> m_token;
};

template <class CounterPolicy>
class RcBase : public virtual IRefCounter, public WeakImpBase
{
public:
    long AddRef() const override
    {
        CounterPolicy::increment(m_count);
        return static_cast<long>(CounterPolicy::load(m_count));
    }

    long Release() const override
    {
        if (CounterPolicy::load(m_count) != 0) {
            const auto left = CounterPolicy::decrement(m_count);
            if (left > 0)
                return static_cast<long>(left);
        }
        ExpireWeak();
        delete this;
        return 0;
    }

    long UseCount() const { return static_cast<long>(CounterPolicy::load(m_count)); }

protected:
    explicit RcBase(bool startAtOne = false) : m_count(startAtOne ? 1 : 0) {}
    RcBase(const RcBase&) : m_count(0) {}
    RcBase& operator=(const RcBase&) { return *this; }
    ~RcBase() override = default;

private:
    mutable typename CounterPolicy::type m_count;
};

using RcBaseSafe = RcBase<boost::sp_adl_block::thread_safe_counter>;
using RcBaseUnsafe = RcBase<boost::sp_adl_block::thread_unsafe_counter>;
