#pragma once
// A face, edge or vertex of a body, presented as a model object.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfPrimitive : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPrimitive;

    // The object that owns the primitive; owner type 0 is the object whose build made it. Null
    // when there is none.
    virtual IfSomething* GetOwnerSomething(int ownerType) const = 0;
    // The index of the part's body the primitive lies on; -1 when it lies on no body of the
    // part (on an object's own geometry, as a sketch's regions).
    virtual int GetBodyIndex() const = 0;
};
