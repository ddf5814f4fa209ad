#pragma once
// The marks that the editors put on a model object: selected, and chosen in a choose group.
// Marks are kept per component, since one object may be seen through several components.
#include "basekit/IfSomething.h"
#include "partmodel3d/ChooseIndex3D.h"
#include "partmodel3d/InterfaceIds.h"

class IfComponent;

class IfPickOut : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPickOut;

    virtual void Select(const IfComponent& component, bool select) = 0;
    virtual bool IsSelected(const IfComponent& component) const = 0;
    // An index outside 0 to 16 changes nothing.
    virtual void Choose(const IfComponent& component, ChooseIndex3D index, bool choose) = 0;
    // With chooseIndexAll: chosen in any group.
    virtual bool IsChoosen(const IfComponent& component, ChooseIndex3D index) const = 0;
};
