#pragma once
// PArray<T>: an array of pointers that owns its elements while its owning flag is set (the
// default). An element belongs to the array from the moment Add or InsertInd answers true;
// when they answer false (or throw) the caller still owns it.
//
// Removal takes a deletion mode (DelType, the host's values):
//   0 (defDelete)  deletes the removed elements when the array owns its elements;
//   2 (Delete)     always deletes them;
//   any other value (noDelete is 1) never deletes them.
// Destroying the array deletes its elements when it owns them. DetachInd removes one element
// without deleting it and hands it to the caller. Null entries are allowed (never deleted).
//
// An element type whose destructor is not public (an object that only its own Release may
// end) cannot be deleted: such an array reports "(std::is_destructible_v<T>)" when asked to
// delete and leaves the element be. Counted elements belong in IFC_Array.
#include "basekit/SArray.h"

#include <type_traits>

enum DelType : int {
    defDelete = 0,
    noDelete = 1,
    Delete = 2,
};

template <class T>
class PArray
{
public:
    explicit PArray(std::size_t capacity = 0, std::uint16_t delta = 1, bool ownsElem = true)
        : m_items(capacity, delta), m_owns(ownsElem)
    {
    }
    PArray(const PArray&) = delete;
    PArray& operator=(const PArray&) = delete;
    PArray(PArray&& other) noexcept : m_items(std::move(other.m_items)), m_owns(other.m_owns) {}
    // Deletes the elements held so far (when owned), then takes over the other's.
    PArray& operator=(PArray&& other) noexcept
    {
        if (this != &other) {
            Flush();
            m_items = std::move(other.m_items);
            m_owns = other.m_owns;
        }
        return *this;
    }
    virtual ~PArray() { Flush(); }

    bool OwnsElem() const noexcept { return m_owns; }
    void SetOwnsElem(bool ownsElem) noexcept { m_owns = ownsElem; }

    std::size_t Count() const noexcept { return m_items.Count(); }
    std::uint16_t Delta() const noexcept { return m_items.Delta(); }
    void SetDelta(std::uint16_t delta) noexcept { m_items.SetDelta(delta); }

    // The element at `index`; null for a bad index (reported).
    T* operator[](std::size_t index) const { return m_items[index]; }
    T* const* begin() const noexcept { return m_items.begin(); }
    T* const* end() const noexcept { return m_items.end(); }

    bool Add(T* item) { return m_items.Add(item); }
    bool InsertInd(std::size_t index, T* item) { return m_items.InsertInd(index, item); }

    void RemoveInd(std::size_t index, DelType del = defDelete)
    {
        if (!VX_ASSERT(index < Count()))
            return;
        T* item = m_items[index];
        m_items.RemoveInd(index);
        Dispose(item, del);
    }

    // Removes the first entry that is `item`; whether there was one.
    bool RemoveObj(const T* item, DelType del = defDelete)
    {
        const std::size_t index = Find(item);
        if (index == SYS_MAX_T)
            return false;
        RemoveInd(index, del);
        return true;
    }

    // Removes the element at `index` without deleting it; the caller owns it now. Null for a
    // bad index (reported).
    [[nodiscard]] T* DetachInd(std::size_t index)
    {
        if (!VX_ASSERT(index < Count()))
            return nullptr;
        T* item = m_items[index];
        m_items.RemoveInd(index);
        return item;
    }

    std::size_t Find(const T* item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? SYS_MAX_T : static_cast<std::size_t>(found - begin());
    }
    bool IsExist(const T* item) const { return Find(item) != SYS_MAX_T; }

    // Empties the array, deleting by the mode, and keeps its memory; the last element goes
    // first.
    void Flush(DelType del = defDelete)
    {
        while (Count() > 0) {
            T* item = m_items[Count() - 1];
            m_items.SetSize(Count() - 1);
            Dispose(item, del);
        }
    }
    // As Flush, and frees the memory.
    void HardFlush(DelType del = defDelete)
    {
        Flush(del);
        m_items.HardFlush();
    }

    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        return m_items.Reserve(n, addAdditionalSpace);
    }

    // Stable sort of the pointers by `less` (which takes two T*).
    template <class Less>
    void Sort(Less less)
    {
        m_items.Sort(less);
    }

private:
    void Dispose(T* item, DelType del) const
    {
        const bool deletes = del == Delete || (del == defDelete && m_owns);
        if (!deletes || !item)
            return;
        if constexpr (std::is_destructible_v<T>)
            delete item;
        else
            VX_ASSERT(std::is_destructible_v<T>);
    }

    SArray<T*> m_items;
    bool m_owns;
};
