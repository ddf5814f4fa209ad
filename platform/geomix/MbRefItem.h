#pragma once
// The counted base of kernel items (curves, surfaces, topology, solids).
//
// A new item has a use count of 0: its creator either hands it to a counted pointer (SPtr takes
// the first reference) or deletes it itself. Release at zero deletes the item, so an uncounted
// item released once is gone. Counts are atomic: items are shared between the model and the
// threads that read it. A copy is a new item with a count of its own.
#include <atomic>
#include <cstdint>

class MbRefItem
{
public:
    MbRefItem() = default;
    MbRefItem(const MbRefItem&) : m_useCount(0) {}
    MbRefItem& operator=(const MbRefItem&) { return *this; }
    virtual ~MbRefItem() = default;

    std::int64_t AddRef() const { return m_useCount.fetch_add(1, std::memory_order_relaxed) + 1; }

    // Decrements; at zero (or when the count already was zero) the item is deleted and 0 is
    // returned.
    std::int64_t Release() const
    {
        if (m_useCount.load(std::memory_order_relaxed) > 0) {
            const auto left = m_useCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
            if (left > 0)
                return left;
        }
        delete this;
        return 0;
    }

    std::int64_t GetUseCount() const { return m_useCount.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<std::int64_t> m_useCount{0};
};
