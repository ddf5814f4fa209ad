#pragma once
// The system objects every part starts with, and their kinds (registered with the registrar
// by class name, so the file reader finds them like any other kind).
#include <vector>

#include "basekit/SPtr.h"
#include "partmodel3d/PartObject.h"

class UniqueName;

namespace model {

// The 7 system objects in list order: origin, planes XY, ZX, ZY, axes X, Y, Z; ids and names
// drawn from `names`.
std::vector<SPtr<PartObject>> MakeSystemObjects(UniqueName& names);

// The default-object number (0-6) of the system object at a list position, and back.
unsigned DefaultNumberAtPosition(std::size_t position);
std::size_t PositionOfDefaultNumber(unsigned number);

} // namespace model
