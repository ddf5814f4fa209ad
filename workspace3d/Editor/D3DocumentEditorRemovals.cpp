// The selection of the document editor follows what the model takes away: a member never
// outlives its object nor the component it is seen through, and the selection never hands out
// an object that is no longer in its part. The editor hears each removal before it happens,
// while the objects and components still live.
#include <functional>
#include <set>
#include <vector>

#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfPrimitive.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/D3PartEditGroup.h"

namespace {

using Member = CompTrObject<IfSomething>;

const void* RootOf(const IfSomething* object)
{
    return object ? object->QueryInterfaceCast(0) : nullptr;
}

// Whether the component is `gone` or lies below it.
bool Within(const IfComponent* component, const std::vector<const IfComponent*>& gone)
{
    for (; component; component = component->GetOwnerComponent())
        for (const IfComponent* removed : gone)
            if (component == removed)
                return true;
    return false;
}

bool SeenWithin(const Member& member, const std::vector<const IfComponent*>& gone)
{
    return !gone.empty() && (Within(member.component, gone) || Within(member.editComponent, gone));
}

// The component an instance object inserts; null for any other object.
const IfComponent* InsertedBy(const IfSomething* object)
{
    const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(object);
    return instance ? instance->GetComponent() : nullptr;
}

} // namespace

void D3DocumentEditor::DetachGone(const std::function<bool(const Member&)>& gone)
{
    std::vector<Member> detached;
    for (const Member& member : m_editGroup->GetWrappers())
        if (gone(member) && m_editGroup->Detach(member))
            detached.push_back(member);
    if (!detached.empty())
        PostSelectOperation(detached, dpOwnColor, false, false);
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyRemoveFeatures& change)
{
    std::set<const void*> removed;
    std::vector<const IfComponent*> inserted;
    const auto note = [&](const IfSomething* object) {
        if (!object)
            return;
        removed.insert(RootOf(object));
        if (const IfComponent* component = InsertedBy(object))
            inserted.push_back(component);
    };
    for (const IfFeature* feature : change.features)
        note(feature);
    for (const auto* list : {&change.instances, &change.mates, &change.zones})
        for (const IfSomething* object : *list)
            note(object);
    // A face, edge or vertex goes with the object whose build made it.
    DetachGone([&](const Member& member) {
        const IfPrimitive* primitive = QueryInterface<IfPrimitive>(member.obj);
        return removed.count(RootOf(member.obj)) != 0 ||
               (primitive && removed.count(RootOf(primitive->GetOwnerSomething(0))) != 0) ||
               SeenWithin(member, inserted);
    });
    return {};
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyChangeInstanceSource& change)
{
    // What the instance showed belongs to the source it lets go.
    if (const IfComponent* component = InsertedBy(change.object))
        DetachGone([&](const Member& member) { return SeenWithin(member, {component}); });
    return {};
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyRemoveEmbodiment& change)
{
    const IfComponent* top =
        change.holder ? QueryInterface<IfComponent>(change.holder->GetEmbodimentObject()) : nullptr;
    if (top)
        DetachGone([&](const Member& member) { return SeenWithin(member, {top}); });
    return {};
}
