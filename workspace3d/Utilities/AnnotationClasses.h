#pragma once
// The painter classes of 3D dimensions and designations: the objects that the annotations switch
// of the object filter takes, and that a query for geometry to stand on refuses.
#include "partmodel3d/ObjectClass.h"

bool IsAnnotationClass(ObjectClass cls);
