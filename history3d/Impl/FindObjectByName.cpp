#include "history3d/Impl/FindObjectByName.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"

#include <vector>

namespace undoredo::impl {

namespace {

bool IsLookedUpByComponent(unsigned objectType)
{
    switch (objectType) {
    case 0:
    case 53:
    case 95:
    case 96:
    case 104:
    case 212:
    case 213:
    case 246:
        return true;
    default:
        return false;
    }
}

bool IsSearchedDepthFirst(unsigned objectType)
{
    return (objectType >= 196 && objectType <= 199) || (objectType >= 201 && objectType <= 206) ||
           objectType == 250 || objectType == 270;
}

IfFeature* SearchDepthFirst(const MbName& name, const PartRebuildResult& part)
{
    std::vector<PartObject*> stack;
    for (const SPtr<PartObject>& object : part.GetObjects())
        stack.push_back(object.get());
    while (!stack.empty()) {
        PartObject* object = stack.back();
        stack.pop_back();
        if (object->GetId() == name)
            return object;
        for (PartObject* member : part.GetMembers(*object))
            stack.push_back(member);
    }
    return nullptr;
}

IfFeature* SearchFindersThenObjects(const MbName& name, const PartRebuildResult& part)
{
    for (const ObjectFinder* finder : part.GetFinders()) {
        if (IfFeature* found = finder->FindByName(name))
            return found;
    }
    // The part's own lookup gives the first listed object of that name, and finds the name of
    // a part object through its id without walking the list.
    return part.FindByName(name, otype::Unknown);
}

} // namespace

IfFeature* FindObjectByName(const MbName& name, unsigned objectType, PartRebuildResult* part)
{
    if (!part)
        return nullptr;
    if (IsLookedUpByComponent(objectType))
        return part->GetComponent().FindObject(name, objectType, true, false);
    if (IsSearchedDepthFirst(objectType))
        return SearchDepthFirst(name, *part);
    return SearchFindersThenObjects(name, *part);
}

} // namespace undoredo::impl
