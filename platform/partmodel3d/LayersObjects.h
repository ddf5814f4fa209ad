#pragma once
// The objects of a component that lie on layers.
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"

class IfComponent;

// The objects of the component's own part (those of its sub-components are not included) that
// lie on one of the listed layers, in list order, each seen through the component; with an empty
// list, those on any layer (IfLayered::noLayer is no layer). Empty for a component without a part.
std::vector<CompTrObject<IfSomething>> GetLayersObjects(IfComponent& component,
                                                        const std::vector<unsigned>& layers);
