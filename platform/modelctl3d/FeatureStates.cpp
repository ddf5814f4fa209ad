#include "modelctl3d/ActionJournal.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"

namespace controller::feature {

namespace {

ModelActionPtr SetExclusion(IfComponent& component, const std::vector<IfFeature*>& features,
                            PartObject::Exclusion exclusion)
{
    auto objects = detail::Hold(features);
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (objects.empty() || !detail::AllListed(part, objects) || detail::AnyPredefined(objects))
            return 0;
        model::D3NotifyExcludeFeatures notify;
        notify.component = &comp;
        notify.features = detail::AsFeatures(objects);
        notify.objects.assign(notify.features.begin(), notify.features.end());
        notify.mode = static_cast<int>(exclusion);
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] {
            for (const auto& object : objects)
                object->SetExclusion(exclusion);
            detail::RebuildFromIndex(part, detail::FirstIndex(part, objects));
        });
    });
}

} // namespace

ModelActionPtr Exclude(IfComponent& component, const std::vector<IfFeature*>& features)
{
    return Described(SetExclusion(component, features, PartObject::Exclusion::excluded),
                     "feature::Exclude", {journal::Names(features)});
}

ModelActionPtr Include(IfComponent& component, const std::vector<IfFeature*>& features)
{
    return Described(SetExclusion(component, features, PartObject::Exclusion::included),
                     "feature::Include", {journal::Names(features)});
}

ModelActionPtr InheritExclusion(IfComponent& component, const std::vector<IfFeature*>& features)
{
    return Described(SetExclusion(component, features, PartObject::Exclusion::inherit),
                     "feature::InheritExclusion", {journal::Names(features)});
}

ModelActionPtr SetObjectEnable(IfComponent& component, IfSomething& object, bool enable)
{
    SPtr<PartObject> held(GetPartObject(&object));
    ModelActionPtr action =
        detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
            if (!held || part.GetIndex(*held) == PartRebuildResult::npos || held->IsPredefined())
                return 0;
            model::D3NotifyChangeObjectEnable notify;
            notify.component = &comp;
            notify.objects = {static_cast<IfFeature*>(held.get())};
            notify.enable = enable;
            model::NotifyBatch batch(*comp.GetModel());
            batch.Add(notify);
            return batch.Run([&] {
                held->SetEnabled(enable);
                detail::RebuildFromIndex(part, part.GetIndex(*held));
            });
        });
    return Described(std::move(action), "feature::SetObjectEnable",
                     {journal::Name(&object), journal::Flag(enable)});
}

ModelActionPtr SetCurrentCS(IfComponent& component, IfSomething* object)
{
    SPtr<PartObject> held(GetPartObject(object));
    const bool none = object == nullptr;
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (!none && (!held || part.GetIndex(*held) == PartRebuildResult::npos ||
                      !held->GetKind().coordinateSystem))
            return 0;
        model::D3NotifyChangeCurrentCS notify;
        notify.component = &comp;
        notify.object = none ? nullptr : static_cast<IfFeature*>(held.get());
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] { part.SetCurrentCS(none ? nullptr : held.get()); });
    });
}

ModelActionPtr SetRollbackFeature(IfComponent* component, IfFeature* feature, bool rebuild)
{
    if (!component)
        return nullptr;
    SPtr<PartObject> held(GetPartObject(feature));
    const bool none = feature == nullptr;
    return detail::MakeAction(*component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (!none && (!held || part.GetIndex(*held) == PartRebuildResult::npos))
            return 0;
        PartObject* old = part.GetRollBackObject();
        PartObject* wanted = none ? nullptr : held.get();
        if (old == wanted)
            return 1;
        model::D3NotifyRollbackFeature notify;
        notify.component = &comp;
        notify.feature = wanted;
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] {
            const std::size_t builtBefore = old ? part.GetIndex(*old) + 1 : part.GetCountObject();
            part.SetRollBackObject(wanted);
            if (rebuild)
                detail::RebuildFromIndex(part, builtBefore);
        });
    });
}

} // namespace controller::feature
