#pragma once
// IFC_Array<T>: an array of counted interfaces (anything with AddRef and Release, such as
// IfSomething and its interfaces or the kernel's items). The host's counting rules:
//  - Add and InsertInd take a reference on the element (AddRef) once it is in the array; when
//    they answer false (or throw) nothing was added and no reference taken.
//  - Removing one element (RemoveInd, RemoveObj) hands the element AND the array's reference
//    to the caller: nothing is released, and the caller releases the element when done.
//  - Emptying (Flush, HardFlush), replacing the contents and destroying the array release
//    every element, the last first.
//  - A copy takes one reference on each element it holds.
// Null entries are allowed and never counted. Order, growth and index rules are SArray's.
#include "basekit/SArray.h"

template <class T>
class IFC_Array
{
public:
    explicit IFC_Array(std::size_t capacity = 0, std::uint16_t delta = 1) : m_items(capacity, delta)
    {
    }
    // A copy that cannot get its memory is empty (or throws) and has taken no reference.
    IFC_Array(const IFC_Array& other) : m_items(other.m_items)
    {
        for (T* item : m_items)
            AddRefItem(item);
    }
    IFC_Array(IFC_Array&& other) noexcept : m_items(std::move(other.m_items)) {}
    // A copy that cannot get its memory keeps this array's contents (or throws).
    IFC_Array& operator=(const IFC_Array& other)
    {
        if (this != &other) {
            IFC_Array copy(other);
            if (copy.Count() == other.Count())
                swap(copy);
        }
        return *this;
    }
    IFC_Array& operator=(IFC_Array&& other) noexcept
    {
        IFC_Array moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~IFC_Array() { Flush(); }

    std::size_t Count() const noexcept { return m_items.Count(); }
    std::uint16_t Delta() const noexcept { return m_items.Delta(); }
    void SetDelta(std::uint16_t delta) noexcept { m_items.SetDelta(delta); }

    // The element at `index` (the array keeps its reference); null for a bad index (reported).
    T* operator[](std::size_t index) const { return m_items[index]; }
    T* const* begin() const noexcept { return m_items.begin(); }
    T* const* end() const noexcept { return m_items.end(); }

    bool Add(T* item)
    {
        if (!m_items.Add(item))
            return false;
        AddRefItem(item);
        return true;
    }
    bool InsertInd(std::size_t index, T* item)
    {
        if (!m_items.InsertInd(index, item))
            return false;
        AddRefItem(item);
        return true;
    }

    // Removes the element at `index` and hands it, with the array's reference, to the caller,
    // who releases it. Null for a bad index (reported).
    [[nodiscard]] T* RemoveInd(std::size_t index)
    {
        if (!VX_ASSERT(index < Count()))
            return nullptr;
        T* item = m_items[index];
        m_items.RemoveInd(index);
        return item;
    }

    // Removes the first entry that is `item` and hands it, with the array's reference, to the
    // caller; null when there is none.
    [[nodiscard]] T* RemoveObj(const T* item)
    {
        const std::size_t index = Find(item);
        return index == SYS_MAX_T ? nullptr : RemoveInd(index);
    }

    std::size_t Find(const T* item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? SYS_MAX_T : static_cast<std::size_t>(found - begin());
    }
    bool IsExist(const T* item) const { return Find(item) != SYS_MAX_T; }

    // Releases every element (the last first) and keeps the memory.
    void Flush()
    {
        while (Count() > 0) {
            T* item = m_items[Count() - 1];
            m_items.SetSize(Count() - 1);
            if (item)
                item->Release();
        }
    }
    // As Flush, and frees the memory.
    void HardFlush()
    {
        Flush();
        m_items.HardFlush();
    }

    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        return m_items.Reserve(n, addAdditionalSpace);
    }

    void swap(IFC_Array& other) noexcept { m_items.swap(other.m_items); }

private:
    static void AddRefItem(T* item)
    {
        if (item)
            item->AddRef();
    }

    SArray<T*> m_items;
};
