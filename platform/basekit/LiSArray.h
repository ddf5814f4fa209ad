#pragma once
// LiSArray<T>: a value array of the host's container headers. The system names it only in the
// list of those containers and relies on nothing of its own, so it is SArray under its own
// name (a distinct type, so overloads on both stay apart) until a caller needs more.
#include "basekit/SArray.h"

template <class T>
class LiSArray : public SArray<T>
{
public:
    using SArray<T>::SArray;
};
