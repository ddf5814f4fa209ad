#pragma once
// A find filter: what a pick or a group selection hands its found objects to before they are
// used. It edits the list in place and says what the ray pick is to take in (HitPickParams).
#include <cstdint>
#include <vector>

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/HitPickParams.h"

class IObjFindFilter
{
public:
    // How the objects were selected; passed through unchanged.
    struct SelectionFlags
    {
        std::uint64_t value = 0;
        bool flag = false;
    };

    virtual ~IObjFindFilter() = default;

    virtual void GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                                SelectionFlags flags) const = 0;
    virtual HitPickParams GetHitPickParams() const = 0;
};
