#pragma once
// The ingot face of a model object: an object that stands for the stock a part is made from
// answers its ingot definition, which the model keeps (PaIngotsContainer) so that the object
// finds it again by the ingot's name after it was written and read back.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class PaIngotDefinition;

class IfIngot : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfIngot;

    // Null while the object has no definition.
    virtual PaIngotDefinition* GetIngotDefinition() const = 0;
};
