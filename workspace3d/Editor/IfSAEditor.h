#pragma once
// Interface 5000 of the visual editor: the editor of a simplified assembly (its operations come with loading components).
#include "basekit/IfSomething.h"

class IfSAEditor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 5000;
};
