#pragma once
// What the export defaults need to know of the component being exported: the box around its
// bodies and those of its sub-components (in its own coordinates), and whether it holds solid
// bodies and surfaces.
#include "geomix/MbCube.h"

class IfComponent;

namespace converters {
struct ComponentExtent
{
    MbCube box;
    bool solids = false;   // object kind code 2 of the export defaults
    bool surfaces = false; // object kind code 4
};

ComponentExtent MeasureComponent(const IfComponent& component);
} // namespace converters
