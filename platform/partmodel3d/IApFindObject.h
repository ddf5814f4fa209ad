#pragma once
// An object-finding process: a find filter whose running command also names the key of its
// default selection parameters (the command id in the low 32 bits, the control id of its active
// object parameter, or all ones, in the high 32 bits).
#include <cstdint>

#include "partmodel3d/IObjFindFilter.h"

class IApFindObject : public IObjFindFilter
{
public:
    virtual std::uint64_t GetSelParamsId() const = 0;
};
