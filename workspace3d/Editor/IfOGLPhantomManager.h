#pragma once
// Interface 4011 of the visual editor: the previews a visual editor draws with OpenGL (its operations come with the temporary objects).
#include "basekit/IfSomething.h"

class IfOGLPhantomManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4011;
};
