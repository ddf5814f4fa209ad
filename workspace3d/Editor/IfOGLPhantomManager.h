#pragma once
// Interface 4011 of the visual editor: the previews it draws with OpenGL. Each change marks the
// model box dirty, since the box includes the phantoms.
#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"

class IfOGLPhantomManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4011;

    virtual void AddPhantom(const CompTrObject<IfSomething>& object) = 0;
    virtual void DetachPhantom(const CompTrObject<IfSomething>& object) = 0;
    virtual void FlushPhantoms() = 0;
};
