#include "workspace3d/Utilities/United3DFilterFlags.h"

void United3DFilterFlags::SetOnPassAll()
{
    primitiveKinds &= ~primitiveGroup;
    objectKinds &= ~objectGroup;
    specialObjects &= ~specialGroup;
}

bool United3DFilterFlags::IsOnPassAll() const
{
    return (primitiveKinds & primitiveGroup) == 0 && (objectKinds & objectGroup) == 0 &&
           (specialObjects & specialGroup) == 0;
}
