#include "history3d/Impl/InstanceSource.h"

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"

namespace undoredo::impl {

InstanceSource::InstanceSource(const CommandLocation& location, const PartObject& instance)
    : Command(location), m_instance(TakeReference(&instance))
{
    if (const model::instance::Source* source = model::instance::GetSource(instance))
        m_source = *source;
    const auto* observe = instance.GetRecord().GetAs<bool>("observeSourceFile");
    m_observe = observe && *observe;
}

bool InstanceSource::Swap()
{
    IfComponent* assembly = ResolveCommandLocation(GetLocation());
    PartObject* object = GetPartObject(FindReferenced(m_instance, PartOf(assembly)));
    const model::instance::Source* present = object ? model::instance::GetSource(*object) : nullptr;
    if (!present)
        return true;
    model::instance::Source now = *present;
    const auto* flag = object->GetRecord().GetAs<bool>("observeSourceFile");
    const bool observe = flag && *flag;
    controller::RunLocked(controller::instance::RestoreSource(
        *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object)), std::move(m_source),
        m_observe));
    m_source = std::move(now);
    m_observe = observe;
    return true;
}

} // namespace undoredo::impl
