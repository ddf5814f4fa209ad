#include "history3d/Impl/FindObjectByName.h"

#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"

#include <unordered_set>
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

// Every member is a listed object, so the search finds the one listed object of that name
// straight away; only names that a file gave several objects take the walk, each object visited
// once, from the objects of the top of the part down through their members.
IfFeature* SearchDepthFirst(const MbName& name, const PartRebuildResult& part)
{
    const std::size_t named = part.CountByName(name);
    if (named <= 1)
        return named == 0 ? nullptr : part.FindByName(name, otype::Unknown);
    std::vector<PartObject*> stack;
    for (const SPtr<PartObject>& object : part.GetObjects())
        if (!part.FindById(object->GetOwnerId()))
            stack.push_back(object.get());
    std::unordered_set<const PartObject*> visited;
    while (!stack.empty()) {
        PartObject* object = stack.back();
        stack.pop_back();
        if (!visited.insert(object).second)
            continue;
        if (object->GetId() == name)
            return object;
        for (PartObject* member : part.GetMembers(*object))
            stack.push_back(member);
    }
    return nullptr;
}

bool IsSubElementType(unsigned objectType)
{
    return objectType == 57 || objectType == 162 || objectType == 232;
}

// The first object, in list order, one of whose sub-elements has the name.
IfFeature* SearchSubElements(const MbName& name, const PartRebuildResult& part)
{
    for (const SPtr<PartObject>& object : part.GetObjects())
        if (const auto* elements =
                QueryInterface<IfSubElements>(static_cast<IfFeature*>(object.get())))
            for (const MbName& element : elements->GetSubElementNames())
                if (element == name)
                    return object.get();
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
    if (IsSubElementType(objectType))
        return SearchSubElements(name, *part);
    if (IsSearchedDepthFirst(objectType))
        return SearchDepthFirst(name, *part);
    return SearchFindersThenObjects(name, *part);
}

} // namespace undoredo::impl
