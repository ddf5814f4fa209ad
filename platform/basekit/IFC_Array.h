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
// operator[] answers an element while the array keeps its reference. Null entries are allowed
// and never counted. Order, growth and index rules are SArray's.
#include "basekit/PtrArrayBase.h"

template <class T>
class IFC_Array : public PtrArrayBase<T>
{
    using Base = PtrArrayBase<T>;

public:
    explicit IFC_Array(std::size_t capacity = 0, std::uint16_t delta = 1) : Base(capacity, delta) {}
    // A copy that cannot get its memory is empty (or throws) and has taken no reference.
    IFC_Array(const IFC_Array& other) : Base(other)
    {
        for (T* item : *this)
            AddRefItem(item);
    }
    IFC_Array(IFC_Array&& other) noexcept : Base(std::move(other)) {}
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

    bool Add(T* item)
    {
        if (!Base::Add(item))
            return false;
        AddRefItem(item);
        return true;
    }
    bool InsertInd(std::size_t index, T* item)
    {
        if (!Base::InsertInd(index, item))
            return false;
        AddRefItem(item);
        return true;
    }

    // Removes the element at `index` and hands it, with the array's reference, to the caller,
    // who releases it. Null for a bad index (reported).
    [[nodiscard]] T* RemoveInd(std::size_t index) { return Base::DetachInd(index); }

    // Removes the first entry that is `item` and hands it, with the array's reference, to the
    // caller; null when there is none.
    [[nodiscard]] T* RemoveObj(const T* item)
    {
        const std::size_t index = Base::Find(item);
        return index == SYS_MAX_T ? nullptr : RemoveInd(index);
    }

    // Releases every element (the last first) and keeps the memory.
    void Flush() { Base::FlushWith(&ReleaseItem); }
    // As Flush, and frees the memory.
    void HardFlush() { Base::HardFlushWith(&ReleaseItem); }

    void swap(IFC_Array& other) noexcept { Base::SwapItems(other); }

private:
    static void AddRefItem(T* item)
    {
        if (item)
            item->AddRef();
    }
    static void ReleaseItem(T* item) { item->Release(); }
};
