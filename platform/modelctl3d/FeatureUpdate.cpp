#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"

namespace controller::feature {

namespace {

// References of a record that may be built before the target: listed (or made by an object
// listed), not the target, earlier.
bool ReferencesBuildable(const PartRebuildResult& part, const ParamRecord& record,
                         const PartObject& target)
{
    const std::size_t targetIndex = part.GetIndex(target);
    for (const ObjectRef* ref : record.References()) {
        if (!ref->path.IsEmpty())
            continue;
        const PartObject* found = part.FindByName(ref->name, ref->objType);
        // A face, edge or vertex is named after the object whose build made it.
        if (!found && ref->objType == otype::Unknown)
            found = part.FindById(ref->name.GetMainName());
        if (!found || found == &target || part.GetIndex(*found) > targetIndex)
            return false;
    }
    return true;
}

} // namespace

ModelActionPtr Update(IfComponent& component, const std::vector<UpdatingFeature>& features,
                      AfterUpdate afterUpdate, bool checkReferences)
{
    std::vector<std::pair<SPtr<PartObject>, SPtr<PartObject>>> pairs;
    for (const UpdatingFeature& f : features)
        pairs.emplace_back(GetPartObject(f.target), GetPartObject(f.source));
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (pairs.empty())
            return 0;
        std::vector<SPtr<PartObject>> targets;
        for (const auto& [target, source] : pairs) {
            if (!target || !source || part.GetIndex(*target) == PartRebuildResult::npos ||
                source->GetKind().className != target->GetKind().className)
                return 0;
            if (checkReferences && !ReferencesBuildable(part, source->GetRecord(), *target))
                return 0;
            targets.push_back(target);
        }

        model::D3NotifyUpdateFeatures notify;
        notify.component = &comp;
        notify.features = detail::AsFeatures(targets);
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] {
            for (const auto& [target, source] : pairs)
                if (target != source)
                    target->SetRecord(source->GetRecord());
            if (afterUpdate == AfterUpdate::rebuild)
                detail::RebuildFromIndex(part, detail::FirstIndex(part, targets));
            else if (afterUpdate == AfterUpdate::all)
                model::rebuild::BuildFrom(part, nullptr);
        });
    });
}

ModelActionPtr Update(IfComponent& component, IfFeature& target, const IfFeature& source,
                      AfterUpdate afterUpdate, bool checkReferences)
{
    return Update(component, {UpdatingFeature{&target, &source}}, afterUpdate, checkReferences);
}

} // namespace controller::feature
