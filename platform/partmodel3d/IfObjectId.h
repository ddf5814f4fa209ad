#pragma once
// The stable id of an object: given once, saved with the document, never given to another
// object of the same model. Picked objects seen through equal component paths are the same
// object when their ids are equal and not zero.
#include <cstdint>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfObjectId : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfObjectId;

    virtual std::uint32_t GetObjectId() const = 0;
};
