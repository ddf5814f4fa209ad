#pragma once
// A path of 32-bit ids: an embodiment path, or the ids of the components from the top of an
// assembly down to one of its components. Its key is the lookup2 hash of the ids (Hash).
#include "geomix/MbIdArr.h"

class MbPath : public MbIdArr
{
public:
    using MbIdArr::MbIdArr;
};
