#include "workspace3d/Utilities/Layers/CheckLayeredObj.h"

#include <optional>

#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

// The component directly below `root` on the way up from `component`; null when the way never
// passes `root`.
IfComponent* TopBelow(IfComponent* component, const IfComponent* root)
{
    for (IfComponent* owner = component ? component->GetOwnerComponent() : nullptr; owner;
         component = owner, owner = owner->GetOwnerComponent())
        if (WrapperUtil::IsSameComponent(owner, root))
            return component;
    return nullptr;
}

// The outermost layered instance on the way up from the component; null when none is.
IfAssmComponent* GetTopLayeredInst(const IfComponent* component)
{
    IfAssmComponent* found = nullptr;
    for (; component; component = component->GetOwnerComponent())
        if (IfAssmComponent* instance = model::instance::OfComponent(component);
            instance && QueryInterface<IfLayered>(instance))
            found = instance;
    return found;
}

// The body all the operation's threads end in; none when they end in two bodies or in none.
std::optional<unsigned> SingleFinalBody(const DetailSolid& solid, std::uint32_t operation)
{
    const DetailSolid::OperationThreads* threads = solid.GetOperationThreads(operation);
    if (!threads)
        return std::nullopt;
    std::optional<unsigned> body;
    for (const auto* ids : {&threads->read, &threads->created, &threads->modified}) {
        for (unsigned id : *ids) {
            const unsigned final = solid.GetFinalId(id);
            if (!solid.GetById(final))
                continue;
            if (body && *body != final)
                return std::nullopt;
            body = final;
        }
    }
    return body;
}

} // namespace

bool CheckLayeredObj(CompTrObject<IfSomething>& object, IfComponent* component)
{
    if (!component || !object.component)
        return false;
    while (!WrapperUtil::IsSameComponent(component, object.component)) {
        if (QueryInterface<IfAssmComponent>(object.obj))
            return GetTopLayeredInst(object.component) == nullptr;
        IfComponent* below = TopBelow(object.component, component);
        IfAssmComponent* instance = model::instance::OfComponent(below);
        if (!instance)
            return false;
        object.obj = instance;
        object.component = component;
        object.editComponent = component;
    }
    const PartRebuildResult* part = component->ReturnPartRebuildResult();
    if (const IfShellThreadWrapper* wrapper = QueryInterface<IfShellThreadWrapper>(object.obj)) {
        const ShellThread* thread =
            part ? part->GetDetailSolid().GetById(wrapper->GetShellThreadId()) : nullptr;
        // A thread that ended before the part's body carries nothing.
        object.obj = thread && thread->GetSolid()
                         ? static_cast<IfFeature*>(part->FindById(thread->GetBeginOperation()))
                         : nullptr;
        return object.obj != nullptr;
    }
    if (QueryInterface<IfLayered>(object.obj))
        return true;
    if (const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj)) {
        if (primitive->GetBodyIndex() < 0) {
            object.obj = primitive->GetOwnerSomething(0);
            return CheckLayeredObj(object, component);
        }
        return part && WrapperUtil::GetShellThreadByWrapper(object, 2) &&
               CheckLayeredObj(object, component);
    }
    if (QueryInterface<IfWoodenBranch>(object.obj)) {
        const IfSomething* before = object.obj;
        return WrapperUtil::GetShellThreadByWrapper(object, 2) && object.obj != before &&
               CheckLayeredObj(object, component);
    }
    if (QueryInterface<IfSomething>(object.obj, iid::IfPartOperation)) {
        const IfObjectId* id = QueryInterface<IfObjectId>(object.obj);
        const std::optional<unsigned> body =
            part && id ? SingleFinalBody(part->GetDetailSolid(), id->GetObjectId()) : std::nullopt;
        if (!body)
            return false;
        object.obj = static_cast<IfShellThreadWrapper*>(part->GetDetailSolid().GetById(*body));
        return CheckLayeredObj(object, component);
    }
    return false;
}
