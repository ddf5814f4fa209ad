#pragma once
// Runs OCCT work so that its exceptions become the kernel's failure result: nothing thrown by
// OCCT leaves geomix.
#include "geomix/MbResultType.h"

#include <Standard_Failure.hxx>

namespace geomix::occt {

template <class Work> MbResultType Guarded(Work&& work)
{
    try {
        return work();
    } catch (const Standard_Failure&) {
        return rt_Error;
    }
}

} // namespace geomix::occt
