#pragma once
// Interface 4004 of the visual editor: the choose groups of a visual editor (its operations come with choosing).
#include "basekit/IfSomething.h"

class IfD3ChooseManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4004;
};
