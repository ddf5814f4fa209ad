#pragma once
// The feature that a selected or picked object stands for.
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfFeature.h"

// The feature of the handle's object: the object itself when it is a feature, the object whose
// build made it for a face, edge or vertex (IfPrimitive's owner type 0), else null. With
// `replace` set and a feature found, the handle is made to carry that feature; its components
// and path part stay. Not counted: the feature lives as long as its part holds it.
IfFeature* GetFeature(CompTrObject<IfSomething>& object, bool replace);
