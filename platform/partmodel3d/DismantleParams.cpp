#include "partmodel3d/DismantleParams.h"

#include <algorithm>

#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"

void DismantleComponentsParameters::RestoreReferences(const PartRebuildResult& part)
{
    std::erase_if(shifts, [&part](const Shift& shift) {
        const PartObject* object = part.FindByName(shift.instance, otype::Unknown);
        return !object || !model::instance::IsInstance(*object);
    });
}
