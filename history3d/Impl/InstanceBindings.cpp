#include "history3d/Impl/InstanceBindings.h"

#include <memory>

#include "history3d/CommandLocation.h"
#include "history3d/Impl/ComponentPlaces.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceBindings.h"
#include "modelctl3d/InstanceStates.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"

namespace undoredo::impl {

std::vector<InstanceSourceFileBindParams>
MakeBindParams(IfComponent& component, const std::vector<IfAssmComponent*>& instances)
{
    const ComponentPath own = component.GetComponentPath();
    std::vector<InstanceSourceFileBindParams> bindings;
    for (IfAssmComponent* instance : instances) {
        const PartObject* object = instance ? GetPartObject(instance) : nullptr;
        const model::instance::Source* source =
            object ? model::instance::GetSource(*object) : nullptr;
        IfComponent* shown = instance ? instance->GetComponent() : nullptr;
        if (!source || !shown)
            continue;
        ComponentPath path;
        const ComponentPath full = shown->GetComponentPath();
        for (std::size_t i = own.Count(); i < full.Count(); ++i)
            path.Add(full[i]);
        const D3Document* document = source->top ? ::GetDocument(*source->top) : nullptr;
        bindings.push_back({std::move(path), document ? document->GetFileName() : source->fileName,
                            source->embodimentPath, instance->IsObserveSourceFile(), *source});
    }
    return bindings;
}

ExternalSourceFileBind::ExternalSourceFileBind(const CommandLocation& location,
                                               std::vector<InstanceSourceFileBindParams> bindings)
    : Command(location), m_bindings(std::move(bindings))
{
}

std::vector<IfAssmComponent*> ExternalSourceFileBind::FoundInstances(IfComponent& component) const
{
    std::vector<IfAssmComponent*> found;
    for (const InstanceSourceFileBindParams& binding : m_bindings)
        if (IfAssmComponent* instance =
                model::instance::OfComponent(FindComponentByPath(&component, binding.path)))
            found.push_back(instance);
    return found;
}

bool ExternalSourceFileBind::RestoreBindings()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component)
        return true;
    std::vector<controller::ModelActionPtr> actions;
    // An instance whose source cannot be given back does not stop the others: each action
    // answers success whatever it did, and all run in one lock.
    const auto anyway = [&actions](controller::ModelActionPtr action) {
        std::shared_ptr<controller::ModelAction> held(std::move(action));
        actions.push_back(std::make_unique<controller::ModelAction>(held->GetModels(), [held] {
            held->Perform();
            return 1;
        }));
    };
    for (const InstanceSourceFileBindParams& binding : m_bindings) {
        IfAssmComponent* instance =
            model::instance::OfComponent(FindComponentByPath(component, binding.path));
        if (!instance)
            continue;
        anyway(binding.fileName.empty()
                   ? controller::instance::RestoreSource(*instance, binding.source, binding.observe)
                   : controller::instance::ChangeSourceDoc(*instance, binding.fileName,
                                                           binding.embodimentPath));
        anyway(controller::instance::ChangeObserveSourceFile(*instance, binding.observe));
    }
    controller::RunLocked(std::move(actions));
    return true;
}

bool DeleteInstancesBind::DeleteBindings()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    IfComponent* assembly = component ? AssemblyComponentOf(component) : nullptr;
    if (!assembly)
        return false;
    controller::RunLocked(controller::instance::DeleteBind(*assembly, FoundInstances(*assembly)));
    return true;
}

bool MakeComponentSelf::Redo()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component)
        return true;
    controller::RunLocked(
        controller::instance::MakeInstancesLocal(*component, FoundInstances(*component)));
    return true;
}

} // namespace undoredo::impl
