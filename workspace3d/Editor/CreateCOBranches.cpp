#include "workspace3d/Editor/CreateCOBranches.h"

#include "diagkit/Assert.h"
#include "partmodel3d/FeatureOf.h"
#include "partmodel3d/LibraryComponents.h"

COBranches CreateCOBranches(const D3PartEditGroup& group, bool features)
{
    std::vector<CompTrObject<IfSomething>> objects;
    objects.reserve(group.Count());
    for (std::size_t i = 0; i < group.Count(); ++i)
        objects.push_back(*group[i]);
    for (CompTrObject<IfSomething>& object : objects)
        if (object.obj && object.component)
            IsOwnerComponentFromLibrary(object);
    if (features)
        for (CompTrObject<IfSomething>& object : objects)
            GetFeature(object, true);

    COBranches branches;
    const bool complete = branches.Init(objects, true);
    VX_ASSERT(complete);
    return branches;
}
