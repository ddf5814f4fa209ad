#pragma once
// RPArray<T>: an array of pointers that it does not own. It is an SArray<T*> (same order,
// growth and index rules) whose searches and removals also take pointers to const, and whose
// DetachInd answers the pointer it removes. Null entries are allowed.
#include "basekit/SArray.h"

template <class T>
class RPArray : public SArray<T*>
{
    using Base = SArray<T*>;

public:
    using Base::Base;

    // The index of the first entry that is `item`, or SYS_MAX_T.
    std::size_t Find(const T* item) const
    {
        for (std::size_t i = 0; i < this->Count(); ++i) {
            if ((*this)[i] == item)
                return i;
        }
        return SYS_MAX_T;
    }
    bool IsExist(const T* item) const { return Find(item) != SYS_MAX_T; }

    // Removes the first entry that is `item`; whether there was one.
    bool RemoveObj(const T* item)
    {
        const std::size_t index = Find(item);
        if (index == SYS_MAX_T)
            return false;
        this->RemoveInd(index);
        return true;
    }

    // Removes the entry at `index` and answers it (null for a bad index, which is reported).
    T* DetachInd(std::size_t index)
    {
        if (!VX_ASSERT(index < this->Count()))
            return nullptr;
        T* item = (*this)[index];
        this->RemoveInd(index);
        return item;
    }
};
