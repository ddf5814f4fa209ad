#include "modelctl3d/InstanceBindings.h"

#include <memory>
#include <utility>

#include "modelctl3d/InstanceSupport.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/InstanceSource.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObject.h"

namespace controller::instance {
namespace {

void DoNotObserve(PartObject& object)
{
    ParamRecord record = object.GetRecord();
    record.Set("observeSourceFile", false);
    object.SetRecord(std::move(record));
}

// An action on listed instances of the assembly: `prepare` runs first and may refuse (0) before
// anything is told; then `Kind` is notified with the assembly and the instances, and `work`
// changes them.
template <class Kind, class Prepare, class Work>
ModelActionPtr OnListed(IfComponent& assembly, const std::vector<IfAssmComponent*>& instances,
                        Prepare prepare, Work work)
{
    SPtr<IfComponent> target(&assembly);
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{assembly.GetModel()},
        [target, instances, prepare, work]() mutable -> int {
            std::vector<SPtr<PartObject>> objects;
            if (!detail::HoldListed(*target, instances, objects) || !prepare(objects))
                return 0;
            Kind notify;
            notify.component = target.get();
            notify.instances = instances;
            return int(
                model::NotifyBatch(*target->GetModel()).Add(notify).Run([&] { work(objects); }));
        });
}

} // namespace

ModelActionPtr DeleteBind(IfComponent& assembly, const std::vector<IfAssmComponent*>& instances)
{
    return OnListed<model::D3NotifyDeleteInstancesBind>(
        assembly, instances, [](const auto&) { return true; },
        [](const std::vector<SPtr<PartObject>>& objects) {
            for (const SPtr<PartObject>& object : objects) {
                model::instance::SetSource(*object, {});
                DoNotObserve(*object);
            }
        });
}

ModelActionPtr MakeInstancesLocal(IfComponent& assembly,
                                  const std::vector<IfAssmComponent*>& instances)
{
    // The sources each instance shows from then on, made before anything is told.
    auto shown = std::make_shared<std::vector<model::instance::Source>>();
    return OnListed<model::D3NotifyMakeInstancesLocal>(
        assembly, instances,
        [shown](const std::vector<SPtr<PartObject>>& objects) {
            // One copy per source document, shared by the instances showing it.
            std::vector<std::pair<const D3Document*, D3Document*>> copies;
            for (const SPtr<PartObject>& object : objects) {
                const model::instance::Source* source = model::instance::GetSource(*object);
                const D3Document* original =
                    source && source->top ? ::GetDocument(*source->top) : nullptr;
                if (!original)
                    return false;
                D3Document* copy = nullptr;
                for (const auto& [from, to] : copies)
                    if (from == original)
                        copy = to;
                if (!copy) {
                    d3doc::file::Opened made =
                        d3doc::file::Copy(*original, original->GetDocumentType());
                    if (!made.document ||
                        !made.document->GetTopComponent(false, source->embodimentPath))
                        return false;
                    copy = made.document.get();
                    copies.emplace_back(original, copy);
                    // From here the holds of the instances keep it (the registrar deletes it
                    // with the last).
                    model::instance::Source held = ::instance::utils::MakeHeldSource(
                        *made.document.release(), source->embodimentPath);
                    held.local = true;
                    shown->push_back(std::move(held));
                    continue;
                }
                shown->push_back(::instance::utils::MakeHeldSource(*copy, source->embodimentPath));
                shown->back().local = true;
            }
            return true;
        },
        [shown](const std::vector<SPtr<PartObject>>& objects) {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                model::instance::SetSource(*objects[i], (*shown)[i]);
                DoNotObserve(*objects[i]);
            }
        });
}

} // namespace controller::instance
