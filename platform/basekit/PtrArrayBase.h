#pragma once
// PtrArrayBase<T>: the storage of the arrays of pointers that let go of their elements
// themselves (PArray deletes them, FDPArray hands them to its deleter, IFC_Array releases
// them). It keeps the pointers in an SArray<T*>, so order, growth and index rules are SArray's,
// and answers the questions every such array answers in the same way. How an element is let go
// is the array's own business: the walks that drop elements take it as a function, which is
// never called with a null entry.
//
// Adding, detaching and sorting are protected, for each array to offer as its rules say.
#include "basekit/SArray.h"

template <class T>
class PtrArrayBase
{
public:
    std::size_t Count() const noexcept { return m_items.Count(); }
    std::uint16_t Delta() const noexcept { return m_items.Delta(); }
    void SetDelta(std::uint16_t delta) noexcept { m_items.SetDelta(delta); }

    // The element at `index`; null for a bad index (reported).
    T* operator[](std::size_t index) const { return m_items[index]; }
    T* const* begin() const noexcept { return m_items.begin(); }
    T* const* end() const noexcept { return m_items.end(); }

    // The index of the first entry that is `item`, or SYS_MAX_T.
    std::size_t Find(const T* item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? SYS_MAX_T : static_cast<std::size_t>(found - begin());
    }
    bool IsExist(const T* item) const { return Find(item) != SYS_MAX_T; }

    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        return m_items.Reserve(n, addAdditionalSpace);
    }

protected:
    PtrArrayBase(std::size_t capacity, std::uint16_t delta) : m_items(capacity, delta) {}
    PtrArrayBase(const PtrArrayBase&) = default;
    PtrArrayBase(PtrArrayBase&&) noexcept = default;
    PtrArrayBase& operator=(const PtrArrayBase&) = default;
    PtrArrayBase& operator=(PtrArrayBase&&) noexcept = default;
    ~PtrArrayBase() = default;

    bool Add(T* item) { return m_items.Add(item); }
    bool InsertInd(std::size_t index, T* item) { return m_items.InsertInd(index, item); }

    // Removes the element at `index` without letting it go; the caller owns it now. Null for a
    // bad index (reported).
    [[nodiscard]] T* DetachInd(std::size_t index)
    {
        if (!VX_ASSERT(index < Count()))
            return nullptr;
        T* item = m_items[index];
        m_items.RemoveInd(index);
        return item;
    }

    // Removes the first entry that is `item` and lets it go by `free`; whether there was one.
    template <class Free>
    bool RemoveObjWith(const T* item, Free free)
    {
        const std::size_t index = Find(item);
        if (index == SYS_MAX_T)
            return false;
        FreeItem(DetachInd(index), free);
        return true;
    }

    // Empties the array, letting every element go by `free` (the last first), and keeps its
    // memory.
    template <class Free>
    void FlushWith(Free free)
    {
        while (Count() > 0) {
            T* item = m_items[Count() - 1];
            m_items.SetSize(Count() - 1);
            FreeItem(item, free);
        }
    }
    // As FlushWith, and frees the memory.
    template <class Free>
    void HardFlushWith(Free free)
    {
        FlushWith(free);
        m_items.HardFlush();
    }

    // Stable sort of the pointers by `less` (which takes two T*).
    template <class Less>
    void Sort(Less less)
    {
        m_items.Sort(less);
    }

    void SwapItems(PtrArrayBase& other) noexcept { m_items.swap(other.m_items); }

    template <class Free>
    static void FreeItem(T* item, Free free)
    {
        if (item)
            free(item);
    }

private:
    SArray<T*> m_items;
};
