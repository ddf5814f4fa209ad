#pragma once
// The named face of a model object: its name, by which undo and references find it again after
// rebuilds, and its object type (otype::...).
#include "basekit/IfSomething.h"
#include "geomix/MbName.h"
#include "partmodel3d/InterfaceIds.h"

class IfRefObject : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfRefObject;

    virtual const MbName& GetId() const = 0;
    virtual unsigned GetObjType() const = 0;
};
