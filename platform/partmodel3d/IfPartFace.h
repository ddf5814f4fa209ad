#pragma once
// A face of a body as a model object: the kernel face and the body it belongs to.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class MbFace;
class MbSolid;

class IfPartFace : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPartFace;

    virtual const MbFace* GetFace() const = 0;
    virtual const MbSolid* GetFaceSolid() const = 0;
};
