#pragma once
// One channel of an editor event source: handlers stored under the keys of their subscribers,
// all called when the channel is notified.
//
// What a notification guarantees:
// - It calls, in the table's order, the handlers that were stored when it began and are still
//   stored when their turn comes. A handler removed or replaced meanwhile is not called again;
//   one stored meanwhile (under a new key or an old one) waits for the next notification, however
//   much the table grows in between.
// - A channel whose handlers answer bool (a veto channel) calls every handler, even after a
//   refusal, and answers the AND of the answers: true when nobody objects or nobody listens.
// - A notification started from inside one of its own handlers calls nobody; a veto channel
//   then answers true.
// - A handler that throws ends the notification and the exception goes on to the notifier;
//   the channel is idle again and the next notification works as usual.
// - A running handler lives until it returns, even when it removes its own key.
// Arguments taken by reference reach every handler as the same object, so a handler may change
// what the later ones see.
//
// UI thread only: the firing flag stops re-entry, it is not a lock.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Signature>
class EventChannel;

template <class Result, class... Args>
class EventChannel<Result(Args...)>
{
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>,
                  "a channel informs (void) or asks for a veto (bool)");

public:
    using Handler = std::function<Result(Args...)>;

    EventChannel() { m_entries.max_load_factor(1.0f); }
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // Stores the handler under the key, in place of the key's earlier one. An empty handler
    // removes the key.
    void Subscribe(const std::wstring& key, Handler handler)
    {
        if (!handler) {
            Unsubscribe(key);
            return;
        }
        auto entry = std::make_shared<Entry>(std::move(handler));
        auto [found, inserted] = m_entries.try_emplace(key, entry);
        if (!inserted) {
            found->second->stored = false;
            found->second = std::move(entry);
        }
    }

    // Removes the key's handler; a key without one changes nothing.
    void Unsubscribe(const std::wstring& key)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return;
        found->second->stored = false;
        m_entries.erase(found);
    }

    Result Notify(Args... args)
    {
        if (m_firing)
            return Idle();
        const FiringScope firing(m_firing);

        // The walk runs over a copy of the entries, so the table may change under it.
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(m_entries.size());
        for (const auto& stored : m_entries)
            snapshot.push_back(stored.second);

        bool answer = true;
        for (const auto& entry : snapshot) {
            if (!entry->stored)
                continue;
            if constexpr (std::is_void_v<Result>)
                entry->handler(args...);
            else if (!entry->handler(args...))
                answer = false;
        }
        if constexpr (!std::is_void_v<Result>)
            return answer;
    }

private:
    struct Entry
    {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        bool stored = true; // false once removed or replaced
    };

    class FiringScope
    {
    public:
        explicit FiringScope(bool& flag) : m_flag(flag) { m_flag = true; }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;
        ~FiringScope() { m_flag = false; }

    private:
        bool& m_flag;
    };

    static Result Idle()
    {
        if constexpr (!std::is_void_v<Result>)
            return true;
    }

    std::unordered_map<std::wstring, std::shared_ptr<Entry>> m_entries;
    bool m_firing = false;
};

// The channel whose handlers are of the std::function type Handler, so that an event source
// names each signature once, in its interface.
template <class Handler>
struct ChannelFor;

template <class Signature>
struct ChannelFor<std::function<Signature>>
{
    using type = EventChannel<Signature>;
};

template <class Handler>
using ChannelOf = typename ChannelFor<Handler>::type;
