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
#include "basekit/PtrArrayBase.h"

#include <type_traits>

enum DelType : int {
    defDelete = 0,
    noDelete = 1,
    Delete = 2,
};

template <class T>
class PArray : public PtrArrayBase<T>
{
    using Base = PtrArrayBase<T>;

public:
    explicit PArray(std::size_t capacity = 0, std::uint16_t delta = 1, bool ownsElem = true)
        : Base(capacity, delta), m_owns(ownsElem)
    {
    }
    PArray(const PArray&) = delete;
    PArray& operator=(const PArray&) = delete;
    PArray(PArray&& other) noexcept : Base(std::move(other)), m_owns(other.m_owns) {}
    // Deletes the elements held so far (when owned), then takes over the other's.
    PArray& operator=(PArray&& other) noexcept
    {
        if (this != &other) {
            Flush();
            Base::operator=(std::move(other));
            m_owns = other.m_owns;
        }
        return *this;
    }
    virtual ~PArray() { Flush(); }

    bool OwnsElem() const noexcept { return m_owns; }
    void SetOwnsElem(bool ownsElem) noexcept { m_owns = ownsElem; }

    using Base::Add;
    using Base::InsertInd;
    // DetachInd(index) removes the element without deleting it; the caller owns it now.
    using Base::DetachInd;
    using Base::Sort;

    void RemoveInd(std::size_t index, DelType del = defDelete)
    {
        Base::FreeItem(DetachInd(index), Disposer(del));
    }
    // Removes the first entry that is `item`; whether there was one.
    bool RemoveObj(const T* item, DelType del = defDelete)
    {
        return Base::RemoveObjWith(item, Disposer(del));
    }
    // Empties the array, deleting by the mode, and keeps its memory; the last element goes
    // first.
    void Flush(DelType del = defDelete) { Base::FlushWith(Disposer(del)); }
    // As Flush, and frees the memory.
    void HardFlush(DelType del = defDelete) { Base::HardFlushWith(Disposer(del)); }

private:
    auto Disposer(DelType del) const
    {
        return [this, del](T* item) { Dispose(item, del); };
    }
    void Dispose(T* item, DelType del) const
    {
        const bool deletes = del == Delete || (del == defDelete && m_owns);
        if (!deletes)
            return;
        if constexpr (std::is_destructible_v<T>)
            delete item;
        else
            VX_ASSERT(std::is_destructible_v<T>);
    }

    bool m_owns;
};
