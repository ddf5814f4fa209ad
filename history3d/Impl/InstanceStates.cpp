#include "history3d/Impl/InstanceStates.h"

#include "history3d/CommandLocation.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/InstanceObject.h"

namespace undoredo::impl {

IfAssmComponent* ResolveInstance(const CommandLocation& location)
{
    return model::instance::OfComponent(ResolveCommandLocation(location));
}

InstanceStateValues InstanceStateValues::Of(const IfAssmComponent& instance)
{
    return {instance.GetAddNum(), instance.GetInstanceSetting(), instance.IsObserveSourceFile(),
            instance.IsCreateSpcObject(), instance.IsRevealComposition()};
}

InstanceStates::InstanceStates(const CommandLocation& location, InstanceStateValues before)
    : Command(location), m_values(std::move(before))
{
}

bool InstanceStates::Swap()
{
    IfAssmComponent* instance = ResolveInstance(GetLocation());
    if (!instance)
        return true;
    const InstanceStateValues now = InstanceStateValues::Of(*instance);
    const InstanceStateValues& to = m_values;
    using namespace controller::instance;
    if (now.addNum != to.addNum)
        controller::RunLocked(SetAddNum(*instance, to.addNum));
    if (now.instanceSetting != to.instanceSetting)
        controller::RunLocked(SetInstanceSetting(*instance, to.instanceSetting));
    if (now.observeSourceFile != to.observeSourceFile)
        controller::RunLocked(ChangeObserveSourceFile(*instance, to.observeSourceFile));
    if (now.createSpcObject != to.createSpcObject)
        controller::RunLocked(SetCreateSpcObject(*instance, to.createSpcObject));
    if (now.revealComposition != to.revealComposition)
        controller::RunLocked(SetRevealComposition(*instance, to.revealComposition));
    m_values = now;
    return true;
}

} // namespace undoredo::impl
