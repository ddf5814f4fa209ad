#pragma once
// Where an object belongs: the object that generated it (an array that made it; null for
// objects made by the user) and the folder that holds it (null at the top of the part).
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfFeature;

class IfInContainer : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfInContainer;

    virtual IfSomething* GetSourceObject() const = 0;
    virtual IfFeature* GetContainer() const = 0;
};
