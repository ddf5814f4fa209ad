#pragma once
// FDPArray<T>: an array of pointers that frees its elements through the deleter function it
// holds (a function that deletes, releases or returns the element to its pool). With no
// deleter the array owns nothing (OwnsElem() is false) and frees nothing.
//
// An element belongs to the array from the moment Add or InsertInd answers true; when they
// answer false (or throw) the caller still owns it. RemoveInd, RemoveObj, Flush, HardFlush,
// replacing the contents by a move and destroying the array free the elements they drop;
// DetachInd hands one element to the caller without freeing it. Null entries are allowed and
// never handed to the deleter. Order, growth and index rules are SArray's.
//
// SFDPArray<T> (below) is the sorted variant.
#include "basekit/PtrArrayBase.h"

template <class T>
class FDPArray : public PtrArrayBase<T>
{
    using Base = PtrArrayBase<T>;

public:
    using DeleteFunc = void (*)(T*);

    explicit FDPArray(std::size_t capacity = 0, std::uint16_t delta = 1,
                      DeleteFunc deleter = nullptr)
        : Base(capacity, delta), m_deleter(deleter)
    {
    }
    FDPArray(const FDPArray&) = delete;
    FDPArray& operator=(const FDPArray&) = delete;
    FDPArray(FDPArray&& other) noexcept : Base(std::move(other)), m_deleter(other.m_deleter) {}
    FDPArray& operator=(FDPArray&& other) noexcept
    {
        if (this != &other) {
            Flush();
            Base::operator=(std::move(other));
            m_deleter = other.m_deleter;
        }
        return *this;
    }
    virtual ~FDPArray() { Flush(); }

    bool OwnsElem() const noexcept { return m_deleter != nullptr; }
    DeleteFunc GetDeleteFunc() const noexcept { return m_deleter; }
    // Elements already held are freed by the new deleter from now on.
    void SetDeleteFunc(DeleteFunc deleter) noexcept { m_deleter = deleter; }

    using Base::Add;
    using Base::InsertInd;
    // DetachInd(index) removes the element without freeing it; the caller owns it now.
    using Base::DetachInd;
    using Base::Sort;

    void RemoveInd(std::size_t index) { Base::FreeItem(DetachInd(index), Freer()); }
    // Removes and frees the first entry that is `item`; whether there was one.
    bool RemoveObj(const T* item) { return Base::RemoveObjWith(item, Freer()); }
    // Empties the array, freeing every element (the last first), and keeps its memory.
    void Flush() { Base::FlushWith(Freer()); }
    // As Flush, and frees the memory.
    void HardFlush() { Base::HardFlushWith(Freer()); }

private:
    auto Freer() const
    {
        return [this](T* item) {
            if (m_deleter)
                m_deleter(item);
        };
    }

    DeleteFunc m_deleter;
};

// SFDPArray<T>: an FDPArray kept sorted by its elements (T's operator<), holding at most one
// element of each value (T's operator== tells). Add puts an element at its place and answers
// false, without taking it, when an equal element is already there, when it is null or when
// the array could not grow. Elements are reached read-only through operator[], so the order
// cannot be broken from outside. Find looks a value up by binary search.
template <class T>
class SFDPArray
{
public:
    using DeleteFunc = typename FDPArray<T>::DeleteFunc;

    explicit SFDPArray(std::size_t capacity = 0, std::uint16_t delta = 1,
                       DeleteFunc deleter = nullptr)
        : m_items(capacity, delta, deleter)
    {
    }
    SFDPArray(SFDPArray&&) noexcept = default;
    SFDPArray& operator=(SFDPArray&&) noexcept = default;
    virtual ~SFDPArray() = default;

    bool OwnsElem() const noexcept { return m_items.OwnsElem(); }
    DeleteFunc GetDeleteFunc() const noexcept { return m_items.GetDeleteFunc(); }
    void SetDeleteFunc(DeleteFunc deleter) noexcept { m_items.SetDeleteFunc(deleter); }

    std::size_t Count() const noexcept { return m_items.Count(); }
    const T* operator[](std::size_t index) const { return m_items[index]; }
    T* const* begin() const noexcept { return m_items.begin(); }
    T* const* end() const noexcept { return m_items.end(); }

    bool Add(T* item)
    {
        if (!item)
            return false;
        std::size_t place = 0;
        if (Locate(*item, place) != SYS_MAX_T)
            return false;
        return m_items.InsertInd(place, item);
    }

    // The index of the element equal to `value`, or SYS_MAX_T.
    std::size_t Find(const T& value) const
    {
        std::size_t place = 0;
        return Locate(value, place);
    }
    bool IsExist(const T& value) const { return Find(value) != SYS_MAX_T; }

    void RemoveInd(std::size_t index) { m_items.RemoveInd(index); }
    [[nodiscard]] T* DetachInd(std::size_t index) { return m_items.DetachInd(index); }
    void Flush() { m_items.Flush(); }
    void HardFlush() { m_items.HardFlush(); }
    bool Reserve(std::size_t n, bool addAdditionalSpace = true)
    {
        return m_items.Reserve(n, addAdditionalSpace);
    }

private:
    // The index of an element equal to `value` or SYS_MAX_T; `place` is where `value` would go.
    // An equality looser than the order (a tolerance) may find its match just before `place`.
    std::size_t Locate(const T& value, std::size_t& place) const
    {
        const auto found = std::lower_bound(begin(), end(), &value,
                                            [](const T* a, const T* b) { return *a < *b; });
        place = static_cast<std::size_t>(found - begin());
        if (place < Count() && *m_items[place] == value)
            return place;
        if (place > 0 && *m_items[place - 1] == value)
            return place - 1;
        return SYS_MAX_T;
    }

    FDPArray<T> m_items;
};
