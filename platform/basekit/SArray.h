#pragma once
// SArray<T>: the base library's value array, the core of every other array of basekit.
//
// - Order: elements keep the order in which they were added or inserted; a removal moves the
//   later elements down by one.
// - Growth: a full array grows by its growth step (the constructor's `delta`) or by half its
//   capacity, whichever is more, so appending stays cheap also with the usual step of 1. A
//   growth that cannot get its memory follows ArrayGrowth.h: the operation answers false and
//   the array keeps its contents, or std::bad_alloc is thrown while ExceptionMode is on. A
//   constructor or a copy that cannot get its memory leaves an empty array (or throws).
// - Indexes: a bad index reports an assertion and the operation does nothing; operator[] then
//   answers a value-initialised spare element of the thread, never memory outside the array.
// - Elements may be any movable type. A growth moves them (copies them where a move may throw),
//   so an element that throws while the array grows leaves the array as it was.
#include "basekit/ArrayGrowth.h"
#include "basekit/SysTypes.h"
#include "diagkit/Assert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

template <class T>
class SArray
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "SArray storage is aligned for ordinary types only");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // Room for `capacity` elements at once; later growths add at least `delta` slots (0 counts
    // as 1).
    explicit SArray(std::size_t capacity = 0, std::uint16_t delta = 1) : m_delta(Step(delta))
    {
        if (capacity > 0)
            Reallocate(capacity);
    }

    SArray(const SArray& other) : m_delta(other.m_delta)
    {
        if (other.m_count == 0 || !Reallocate(other.m_count))
            return;
        try {
            std::uninitialized_copy(other.begin(), other.end(), m_data);
        } catch (...) {
            Deallocate();
            throw;
        }
        m_count = other.m_count;
    }

    SArray(SArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_count(std::exchange(other.m_count, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)), m_delta(other.m_delta)
    {
    }

    // A copy that cannot get its memory keeps this array's contents (or throws).
    SArray& operator=(const SArray& other)
    {
        if (this != &other) {
            SArray copy(other);
            if (copy.m_count == other.m_count)
                swap(copy);
        }
        return *this;
    }

    SArray& operator=(SArray&& other) noexcept
    {
        SArray moved(std::move(other));
        swap(moved);
        return *this;
    }

    ~SArray() { HardFlush(); }

    std::size_t Count() const noexcept { return m_count; }
    std::uint16_t Delta() const noexcept { return m_delta; }
    void SetDelta(std::uint16_t delta) noexcept { m_delta = Step(delta); }

    T& operator[](std::size_t index)
    {
        if (index < m_count) [[likely]]
            return m_data[index];
        return OutOfRange(index);
    }
    const T& operator[](std::size_t index) const
    {
        if (index < m_count) [[likely]]
            return m_data[index];
        return OutOfRange(index);
    }

    T* begin() noexcept { return m_data; }
    T* end() noexcept { return m_data + m_count; }
    const T* begin() const noexcept { return m_data; }
    const T* end() const noexcept { return m_data + m_count; }

    // Appends; false when the array could not grow (it is then unchanged).
    bool Add(const T& item) { return Emplace(m_count, item); }
    bool Add(T&& item) { return Emplace(m_count, std::move(item)); }

    // Inserts before `index` (Count() appends); false for an index past the end (reported) or
    // when the array could not grow.
    bool InsertInd(std::size_t index, const T& item) { return InsertChecked(index, item); }
    bool InsertInd(std::size_t index, T&& item) { return InsertChecked(index, std::move(item)); }

    void RemoveInd(std::size_t index)
    {
        if (!VX_ASSERT(index < m_count))
            return;
        std::move(m_data + index + 1, m_data + m_count, m_data + index);
        --m_count;
        std::destroy_at(m_data + m_count);
    }

    // Removes the first element equal to `item`; whether there was one.
    bool RemoveObj(const T& item)
    {
        const std::size_t index = Find(item);
        if (index == SYS_MAX_T)
            return false;
        RemoveInd(index);
        return true;
    }

    // The index of the first element equal to `item`, or SYS_MAX_T.
    std::size_t Find(const T& item) const
    {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? SYS_MAX_T : static_cast<std::size_t>(found - begin());
    }
    bool IsExist(const T& item) const { return Find(item) != SYS_MAX_T; }

    // Empties the array and keeps its memory.
    void Flush() noexcept
    {
        std::destroy(m_data, m_data + m_count);
        m_count = 0;
    }
    // Empties the array and frees its memory.
    void HardFlush() noexcept
    {
        Flush();
        Deallocate();
    }

    // Makes room for `n` more elements than the array holds (or, with addAdditionalSpace
    // false, for `n` in all); never shrinks. False when the room could not be had.
    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        std::size_t wanted = n;
        if (addAdditionalSpace) {
            if (n > SYS_MAX_T - m_count)
                return basekit::detail::GrowthFailed();
            wanted += m_count;
        }
        return wanted <= m_capacity || Reallocate(wanted);
    }

    // Cuts the array to `count` elements or lengthens it with value-initialised ones; false
    // when it could not grow (it is then unchanged).
    bool SetSize(std::size_t count)
    {
        if (count <= m_count) {
            std::destroy(m_data + count, m_data + m_count);
            m_count = count;
            return true;
        }
        if (count > m_capacity && !Reallocate(count))
            return false;
        std::uninitialized_value_construct(m_data + m_count, m_data + count);
        m_count = count;
        return true;
    }

    // Stable sort by `less` (equal elements keep their order).
    template <class Less = std::less<>>
    void Sort(Less less = {})
    {
        std::stable_sort(begin(), end(), less);
    }

    void swap(SArray& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_delta, other.m_delta);
    }
    friend void swap(SArray& a, SArray& b) noexcept { a.swap(b); }

private:
    static std::uint16_t Step(std::uint16_t delta) noexcept { return delta ? delta : 1; }

    template <class U>
    bool InsertChecked(std::size_t index, U&& item)
    {
        if (!VX_ASSERT(index <= m_count))
            return false;
        return Emplace(index, std::forward<U>(item));
    }

    // Constructs the new element before the old ones move, so `args` may refer into the array.
    template <class... Args>
    bool Emplace(std::size_t index, Args&&... args)
    {
        if (m_count == m_capacity)
            return EmplaceGrowing(index, std::forward<Args>(args)...);
        if (index == m_count) {
            std::construct_at(m_data + m_count, std::forward<Args>(args)...);
        } else {
            T item(std::forward<Args>(args)...);
            std::construct_at(m_data + m_count, std::move(m_data[m_count - 1]));
            std::move_backward(m_data + index, m_data + m_count - 1, m_data + m_count);
            m_data[index] = std::move(item);
        }
        ++m_count;
        return true;
    }

    template <class... Args>
    bool EmplaceGrowing(std::size_t index, Args&&... args)
    {
        const std::size_t step = std::max<std::size_t>(m_delta, m_capacity / 2);
        if (step > SYS_MAX_T - m_capacity)
            return basekit::detail::GrowthFailed();
        const std::size_t capacity = m_capacity + step;
        T* data = Allocate(capacity);
        if (!data)
            return basekit::detail::GrowthFailed();
        T* built = data + index;
        try {
            std::construct_at(built, std::forward<Args>(args)...);
            try {
                Relocate(m_data, index, data);
                try {
                    Relocate(m_data + index, m_count - index, built + 1);
                } catch (...) {
                    std::destroy(data, data + index);
                    throw;
                }
            } catch (...) {
                std::destroy_at(built);
                throw;
            }
        } catch (...) {
            basekit::detail::FreeElements(data);
            throw;
        }
        Replace(data, capacity, m_count + 1);
        return true;
    }

    // Moves the elements into new storage of `capacity` (at least Count()).
    bool Reallocate(std::size_t capacity)
    {
        T* data = Allocate(capacity);
        if (!data)
            return basekit::detail::GrowthFailed();
        try {
            Relocate(m_data, m_count, data);
        } catch (...) {
            basekit::detail::FreeElements(data);
            throw;
        }
        Replace(data, capacity, m_count);
        return true;
    }

    // Move-constructs (copies, when a move may throw) n elements into raw storage; on an
    // exception the ones made are destroyed and the sources are untouched.
    static void Relocate(T* from, std::size_t n, T* to)
    {
        std::size_t made = 0;
        try {
            for (; made < n; ++made)
                std::construct_at(to + made, std::move_if_noexcept(from[made]));
        } catch (...) {
            std::destroy(to, to + made);
            throw;
        }
    }

    void Replace(T* data, std::size_t capacity, std::size_t count) noexcept
    {
        std::destroy(m_data, m_data + m_count);
        basekit::detail::FreeElements(m_data);
        m_data = data;
        m_capacity = capacity;
        m_count = count;
    }

    static T* Allocate(std::size_t capacity) noexcept
    {
        return static_cast<T*>(basekit::detail::AllocateElements(capacity, sizeof(T)));
    }

    void Deallocate() noexcept
    {
        basekit::detail::FreeElements(m_data);
        m_data = nullptr;
        m_capacity = 0;
    }

    T& OutOfRange(std::size_t index) const
    {
        VX_ASSERT(index < m_count);
        thread_local std::optional<T> spare;
        spare.emplace();
        return *spare;
    }

    T* m_data = nullptr;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
    std::uint16_t m_delta = 1;
};
