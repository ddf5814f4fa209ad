#pragma once
// A surface object of a part, or a face of built geometry: its shape as far as callers ask.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfAnySurface : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfAnySurface;

    virtual bool IsPlanar() const = 0;
};
