#include "workspace3d/Utilities/AnnotationClasses.h"

bool IsAnnotationClass(ObjectClass cls)
{
    switch (static_cast<int>(cls)) {
    case 68:
    case 69:
    case 70:
    case 71:
    case 72:
    case 95:
    case 111:
    case 115:
    case 126:
        return true;
    default:
        return false;
    }
}
