#pragma once
// Deferred actions of model changes. A subscriber returns one from BeginChanged; the model core
// keeps it while the change runs and destroys it after the change, and destroying it is the
// action. Holders are plain std::unique_ptr, so an empty holder means "nothing to do".
#include <functional>
#include <memory>

class ISequencingOfActions
{
public:
    virtual ~ISequencingOfActions() = default;
};

namespace detail {
template <class Callable> class ActionOnDestroy final : public ISequencingOfActions
{
public:
    explicit ActionOnDestroy(Callable callable) : m_callable(std::move(callable)) {}
    ~ActionOnDestroy() override { m_callable(); } // a throw here terminates, as the host does

private:
    Callable m_callable;
};

class JoinedActions final : public ISequencingOfActions
{
public:
    JoinedActions(std::unique_ptr<ISequencingOfActions> first,
                  std::unique_ptr<ISequencingOfActions> second)
        : m_first(std::move(first)), m_second(std::move(second))
    {
    }
    // The action joined last completes first.
    ~JoinedActions() override { m_second.reset(); }

private:
    std::unique_ptr<ISequencingOfActions> m_first;
    std::unique_ptr<ISequencingOfActions> m_second;
};
} // namespace detail

// Runs the callable exactly once, when the returned holder is destroyed.
template <class Callable>
std::unique_ptr<ISequencingOfActions> CreateActionOnDestoy(Callable callable)
{
    return std::make_unique<detail::ActionOnDestroy<Callable>>(std::move(callable));
}

// Keeps both holders (empty ones included); b, the one joined last, is destroyed first.
inline std::unique_ptr<ISequencingOfActions> UnionActions(std::unique_ptr<ISequencingOfActions> a,
                                                          std::unique_ptr<ISequencingOfActions> b)
{
    return std::make_unique<detail::JoinedActions>(std::move(a), std::move(b));
}
