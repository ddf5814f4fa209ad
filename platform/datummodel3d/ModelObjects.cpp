#include "datummodel3d/ModelObjects.h"

#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

#include <vector>

namespace model::datum {

namespace {

// The placement of a component inside its owner (the identity for a top component).
MbMatrix3D PlacementOf(const IfComponent& component)
{
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    return instance ? instance->GetPlacement().GetMatrixFrom() : MbMatrix3D();
}

void IncludeTransformed(MbCube& box, const MbCube& part, const MbMatrix3D& matrix)
{
    if (part.IsEmpty())
        return;
    for (std::size_t i = 0; i < 8; ++i) {
        MbCartPoint3D vertex = part.GetVertex(i);
        box.Include(vertex.Transform(matrix));
    }
}

// The box of the component's body as built up to its roll-back position, in its coordinates.
bool AddComponentBody(const IfComponent& component, MbCube& box)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    const SPtr<const MbSolid> body = part ? rebuild::GetBodyBefore(*part, nullptr) : nullptr;
    if (!body)
        return false;
    body->AddGabaritTo(box);
    return true;
}

// A component stands for itself: no name of an object in it.
bool IsComponentRef(const ObjectRef& ref)
{
    return ref.objType == otype::Component && ref.name == MbName();
}

} // namespace

std::optional<ObjectRef> RefOf(const CompTrObject<IfSomething>& entry, const IfComponent* owner)
{
    if (!entry.obj)
        return std::nullopt;
    ObjectRef ref;
    const IfComponent* holder = entry.component;
    if (const auto* component = QueryInterface<IfComponent>(entry.obj)) {
        holder = component;
        ref.objType = otype::Component;
    } else {
        const auto* named = QueryInterface<IfRefObject>(entry.obj);
        if (!named)
            return std::nullopt;
        ref.name = named->GetId();
        ref.objType = named->GetObjType();
    }
    if (holder) {
        const ComponentPath path = holder->GetComponentPath();
        const ComponentPath from = owner ? owner->GetComponentPath() : ComponentPath();
        if (!from.IsSubDirectory(path))
            return std::nullopt; // outside the owner's tree
        for (std::size_t i = from.Count(); i < path.Count(); ++i)
            ref.path.Add(path[i]);
    }
    return ref;
}

std::optional<Located> Locate(const IfComponent& owner, const ObjectRef& ref)
{
    IfComponent* component = const_cast<IfComponent*>(&owner);
    std::vector<const IfComponent*> way;
    for (std::size_t step = 0; step < ref.path.Count(); ++step) {
        IfComponent* next = nullptr;
        for (std::size_t i = 0; i < component->GetSubComponentCount() && !next; ++i) {
            IfComponent* sub = component->GetSubComponent(i);
            if (sub && sub->GetComponentId() == ref.path[step])
                next = sub;
        }
        if (!next)
            return std::nullopt;
        way.push_back(next);
        component = next;
    }
    Located found;
    found.component = component;
    // Inner placements first: a point of the deepest component goes out one owner at a time.
    for (auto it = way.rbegin(); it != way.rend(); ++it)
        found.toOwner.Transform(PlacementOf(**it));
    if (IsComponentRef(ref)) {
        found.object = component;
        return found;
    }
    IfFeature* feature = component->FindObject(ref.name, ref.objType, true, false);
    if (!feature)
        return std::nullopt;
    found.object = feature;
    return found;
}

std::optional<MbCartPoint3D> PointOf(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<Located> found = Locate(owner, ref);
    const auto* point = found ? QueryInterface<IfAnyPoint>(found->object) : nullptr;
    if (!point)
        return std::nullopt;
    MbCartPoint3D at = point->GetCartPoint();
    return at.Transform(found->toOwner);
}

bool AddGabaritOf(const IfComponent& owner, const ObjectRef& ref, MbCube& box)
{
    const std::optional<Located> found = Locate(owner, ref);
    if (!found)
        return false;
    MbCube own;
    if (IsComponentRef(ref)) {
        if (!AddComponentBody(*found->component, own))
            return false;
    } else if (const auto* instance = QueryInterface<IfAssmComponent>(found->object)) {
        const IfComponent* source = instance->GetSourceComponent();
        MbCube body;
        if (!source || !AddComponentBody(*source, body))
            return false;
        IncludeTransformed(own, body, instance->GetPlacement().GetMatrixFrom());
    } else if (const PartObject* object = GetPartObject(found->object)) {
        const rebuild::BuildResult& result = object->GetResult();
        if (result.item)
            result.item->AddGabaritTo(own);
        else if (const auto* point = QueryInterface<IfAnyPoint>(found->object))
            own.Include(point->GetCartPoint());
        else if (result.body)
            result.body->AddGabaritTo(own);
        else
            return false;
    } else {
        return false;
    }
    IncludeTransformed(box, own, found->toOwner);
    return true;
}

} // namespace model::datum
