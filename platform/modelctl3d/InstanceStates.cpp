#include "modelctl3d/InstanceStates.h"

#include <algorithm>
#include <memory>

#include "modelctl3d/InstanceSupport.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::instance {
namespace {

using detail::HoldListed;
using detail::MakeListedAction;

void SetState(PartObject& object, std::string_view key, ParamValue value)
{
    ParamRecord record = object.GetRecord();
    record.Set(key, std::move(value));
    object.SetRecord(std::move(record));
}

IfFeature* AsFeature(PartObject& object)
{
    return static_cast<IfFeature*>(&object);
}

// An action on the listed instance that sets one key of its record under a notification that
// names the assembly and the instance.
template <class Kind>
ModelActionPtr SetNamedState(IfAssmComponent& instance, std::string key, ParamValue value)
{
    return MakeListedAction(instance, [key, value](PartObject& object, IfComponent& assembly) {
        Kind notify;
        notify.component = &assembly;
        notify.object = AsFeature(object);
        return int(model::NotifyBatch(*assembly.GetModel()).Add(notify).Run([&] {
            SetState(object, key, value);
        }));
    });
}

} // namespace

ModelActionPtr Fix(IfComponent& assembly, std::vector<IfAssmComponent*> instances, bool fix,
                   bool notify)
{
    SPtr<IfComponent> target(&assembly);
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{assembly.GetModel()},
        [target, instances, fix, notify]() -> int {
            std::vector<SPtr<PartObject>> objects;
            if (!HoldListed(*target, instances, objects))
                return 0;
            model::D3NotifyFixComponent fixNotify;
            fixNotify.component = target.get();
            fixNotify.fix = fix;
            std::vector<PartObject*> changing;
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (instances[i]->IsFixed() != fix &&
                    std::find(changing.begin(), changing.end(), objects[i].get()) ==
                        changing.end()) {
                    changing.push_back(objects[i].get());
                    fixNotify.instances.push_back(instances[i]);
                }
            if (changing.empty())
                return 1;
            const auto work = [&] {
                for (PartObject* object : changing)
                    SetState(*object, "fixed", fix);
            };
            if (!notify) {
                work();
                return 1;
            }
            return int(model::NotifyBatch(*target->GetModel()).Add(fixNotify).Run(work));
        });
}

ModelActionPtr SetFlexible(IfComponent& assembly, std::vector<FlexibleParams> params)
{
    SPtr<IfComponent> target(&assembly);
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{assembly.GetModel()}, [target, params]() -> int {
            std::vector<IfAssmComponent*> instances;
            for (const FlexibleParams& entry : params) {
                if (entry.state > 2)
                    return 0;
                instances.push_back(entry.instance);
            }
            std::vector<SPtr<PartObject>> objects;
            if (!HoldListed(*target, instances, objects))
                return 0;
            model::D3NotifyFlexible notify;
            notify.component = target.get();
            notify.params = params;
            return int(model::NotifyBatch(*target->GetModel()).Add(notify).Run([&] {
                for (std::size_t i = 0; i < objects.size(); ++i) {
                    SetState(*objects[i], "flexible", std::int64_t{params[i].state});
                    SetState(*objects[i], "flexibleValue", params[i].value);
                }
            }));
        });
}

ModelActionPtr SetLevelDependence(IfAssmComponent& instance, std::uint8_t value, bool notify)
{
    return MakeListedAction(instance, [value, notify](PartObject& object, IfComponent& assembly) {
        const auto work = [&] { SetState(object, "levelDependence", std::int64_t{value}); };
        if (!notify) {
            work();
            return 1;
        }
        model::D3NotifyChangeLevelDependence change;
        change.component = QueryInterface<IfComponent>(AsFeature(object));
        return int(model::NotifyBatch(*assembly.GetModel()).Add(change).Run(work));
    });
}

ModelActionPtr SetAddNum(IfAssmComponent& instance, const std::wstring& addNum)
{
    return SetNamedState<model::D3NotifyChangeAddNum>(instance, "addNum", addNum);
}

ModelActionPtr SetInstanceSetting(IfAssmComponent& instance, std::int64_t setting)
{
    return SetNamedState<model::D3NotifyChangeProperties>(instance, "instanceSetting", setting);
}

ModelActionPtr ChangeObserveSourceFile(IfAssmComponent& instance, bool observe)
{
    return SetNamedState<model::D3NotifyChangeInstanceSource>(instance, "observeSourceFile",
                                                              observe);
}

ModelActionPtr MakeComponentOfLayoutGeom(IfAssmComponent& instance, bool layout)
{
    return SetNamedState<model::D3NotifyMoveToLayoutGeom>(instance, "layoutGeometry", layout);
}

ModelActionPtr SetCreateSpcObject(IfAssmComponent& instance, bool create)
{
    return SetNamedState<model::D3NotifyChangeProperties>(instance, "createSpcObject", create);
}

ModelActionPtr SetRevealComposition(IfAssmComponent& instance, bool reveal)
{
    return SetNamedState<model::D3NotifyChangeProperties>(instance, "revealComposition", reveal);
}

} // namespace controller::instance
