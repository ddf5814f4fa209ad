#pragma once
// An edge that a pick may cut into pieces at the edges crossing it.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfCuttableCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCuttableCurve;

    // Whether it may be cut now: it has a curve with two ends.
    virtual bool IsCuttable() const = 0;
};
