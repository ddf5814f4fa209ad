#pragma once
// A face, edge or vertex of a body, presented as a model object.
#include <cstdint>

#include "basekit/IfSomething.h"
#include "geomix/MbName.h"
#include "partmodel3d/InterfaceIds.h"

// What makes a face, edge or vertex the same item however often it is found: its name on the
// geometry it lies on. That geometry is a body of the part (by its index), or the own geometry
// (a sketch's regions, an operation's tool) of the object whose id `holder` is.
struct PrimitiveIdentity
{
    int bodyIndex = 0;
    std::uint32_t holder = 0; // 0 on a body of the part
    MbName name;

    bool operator==(const PrimitiveIdentity& other) const
    {
        return bodyIndex == other.bodyIndex && holder == other.holder && name == other.name;
    }
};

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
    // The same for every primitive found for one item of one component.
    virtual PrimitiveIdentity GetIdentity() const = 0;
};
