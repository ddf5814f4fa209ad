#pragma once
// Sorted value arrays of the base library: sets of values kept in ascending order.
//  - SSArray<T> orders by T's operator< and takes two values as one when T's operator== says
//    so (an operator== with a tolerance makes a set of values "closer than the tolerance
//    count as one", as the kernel's points do).
//  - CSSArray<T> orders by a comparison function given at construction (negative, zero or
//    positive, as strcmp answers); a zero answer means equal. Without one it uses T's
//    operator<.
//
// Add puts a value at its place and answers false, changing nothing, when an equal value is
// already there or when the array could not grow (ArrayGrowth.h: or std::bad_alloc while
// ExceptionMode is on). Find looks a value up by binary search and answers its index or
// SYS_MAX_T. Elements are reached read-only, so the order cannot be broken from outside; index
// and growth rules are SArray's.
#include "basekit/SArray.h"

namespace basekit::detail {

template <class T, class Order>
class SortedArray
{
public:
    std::size_t Count() const noexcept { return m_items.Count(); }
    const T& operator[](std::size_t index) const { return m_items[index]; }
    const T* begin() const noexcept { return m_items.begin(); }
    const T* end() const noexcept { return m_items.end(); }

    bool Add(const T& item)
    {
        std::size_t place = 0;
        if (Locate(item, place) != SYS_MAX_T)
            return false;
        return m_items.InsertInd(place, item);
    }

    std::size_t Find(const T& item) const
    {
        std::size_t place = 0;
        return Locate(item, place);
    }
    bool IsExist(const T& item) const { return Find(item) != SYS_MAX_T; }

    void RemoveInd(std::size_t index) { m_items.RemoveInd(index); }
    // Removes the element equal to `item`; whether there was one.
    bool RemoveObj(const T& item)
    {
        const std::size_t index = Find(item);
        if (index == SYS_MAX_T)
            return false;
        m_items.RemoveInd(index);
        return true;
    }

    void Flush() noexcept { m_items.Flush(); }
    void HardFlush() noexcept { m_items.HardFlush(); }
    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        return m_items.Reserve(n, addAdditionalSpace);
    }

protected:
    SortedArray(std::size_t capacity, std::uint16_t delta, Order order)
        : m_items(capacity, delta), m_order(order)
    {
    }

private:
    // The index of an element equal to `item` or SYS_MAX_T; `place` is where `item` would go.
    // An equality looser than the order (a tolerance) may find its match just before `place`.
    std::size_t Locate(const T& item, std::size_t& place) const
    {
        const T* found = std::lower_bound(
            begin(), end(), item, [this](const T& a, const T& b) { return m_order.Less(a, b); });
        place = static_cast<std::size_t>(found - begin());
        if (place < Count() && m_order.Equal(m_items[place], item))
            return place;
        if (place > 0 && m_order.Equal(m_items[place - 1], item))
            return place - 1;
        return SYS_MAX_T;
    }

    SArray<T> m_items;
    Order m_order;
};

template <class T>
struct OperatorOrder
{
    static bool Less(const T& a, const T& b) { return a < b; }
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <class T>
struct FunctionOrder
{
    using CompareFunc = int (*)(const T&, const T&);
    CompareFunc compare;

    int Compare(const T& a, const T& b) const
    {
        if (compare)
            return compare(a, b);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    bool Less(const T& a, const T& b) const { return Compare(a, b) < 0; }
    bool Equal(const T& a, const T& b) const { return Compare(a, b) == 0; }
};

} // namespace basekit::detail

template <class T>
class SSArray : public basekit::detail::SortedArray<T, basekit::detail::OperatorOrder<T>>
{
public:
    explicit SSArray(std::size_t capacity = 0, std::uint16_t delta = 1)
        : basekit::detail::SortedArray<T, basekit::detail::OperatorOrder<T>>(capacity, delta, {})
    {
    }
};

template <class T>
class CSSArray : public basekit::detail::SortedArray<T, basekit::detail::FunctionOrder<T>>
{
public:
    using CompareFunc = typename basekit::detail::FunctionOrder<T>::CompareFunc;

    explicit CSSArray(std::size_t capacity = 0, std::uint16_t delta = 1,
                      CompareFunc compare = nullptr)
        : basekit::detail::SortedArray<T, basekit::detail::FunctionOrder<T>>(capacity, delta,
                                                                             {compare})
    {
    }
};
