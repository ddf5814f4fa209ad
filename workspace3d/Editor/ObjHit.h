#pragma once
// One candidate of a ray pick: the object with its component path, the pixel where the ray met
// it (the window's viewport pixels), its depth there and the depth range it covers along the
// ray (0 near to 1 the background, as the drawing tool gives them), and its pick kind (0 none).
//
// The objects a pick meets may be made for the pick (a face of a body): `holder` keeps the object
// alive as long as a hit refers to it; copies share it.
#include <cstdint>

#include "basekit/SPtr.h"
#include "partmodel3d/CompTrObject.h"

struct ObjHit : CompTrObject<IfSomething>
{
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    float nearDepth = 0.0f;
    float farDepth = 0.0f;
    std::uint8_t kind = 0;
    SPtr<IfSomething> holder;

    ObjHit() = default;
    explicit ObjHit(const CompTrObject<IfSomething>& object) : CompTrObject<IfSomething>(object) {}
};
