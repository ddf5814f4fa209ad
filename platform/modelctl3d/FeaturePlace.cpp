#include <algorithm>
#include <set>

#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"

namespace controller::feature {

namespace {

std::vector<model::D3NotifyFeaturesSequence::Entry>
Entries(const std::vector<SPtr<PartObject>>& objects)
{
    std::vector<model::D3NotifyFeaturesSequence::Entry> entries;
    for (const auto& object : objects)
        entries.push_back({object->GetOwnerFeature(), object.get()});
    return entries;
}

} // namespace

ModelActionPtr PlaceInto(IfComponent& component,
                         const std::vector<CompTrObject<IfFeature>>& features,
                         CompTrObject<IfFeature> container)
{
    std::vector<SPtr<PartObject>> objects;
    for (const auto& f : features)
        objects.emplace_back(GetPartObject(f.obj));
    SPtr<PartObject> folder(GetPartObject(container.obj));
    const bool toTop = container.obj == nullptr;
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (objects.empty() || !detail::AllListed(part, objects) || detail::AnyPredefined(objects))
            return 0;
        if (!toTop) {
            if (!folder || part.GetIndex(*folder) == PartRebuildResult::npos ||
                !folder->GetKind().folder)
                return 0;
            // A folder never goes into itself or into one of its members.
            for (const PartObject* f = folder.get(); f; f = part.FindById(f->GetOwnerId()))
                if (std::any_of(objects.begin(), objects.end(),
                                [f](const auto& object) { return object.get() == f; }))
                    return 0;
        }

        model::D3NotifyFeaturesSequence notify;
        notify.component = &comp;
        notify.entries = Entries(objects);
        notify.target = toTop ? nullptr : folder.get();
        notify.mode = model::D3NotifyFeaturesSequence::modePlaceInto;
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] {
            for (const auto& object : objects)
                object->SetOwnerId(toTop ? 0 : folder->GetObjectId());
            detail::RebuildFromIndex(part, detail::FirstIndex(part, objects));
        });
    });
}

ModelActionPtr PlaceAfter(IfComponent& component, const std::vector<IfFeature*>& features,
                          IfFeature& target)
{
    auto objects = detail::Hold(features);
    SPtr<PartObject> after(GetPartObject(&target));
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (objects.empty() || !after || part.GetIndex(*after) == PartRebuildResult::npos ||
            !detail::AllListed(part, objects) || detail::AnyPredefined(objects))
            return 0;
        std::set<const PartObject*> distinct;
        for (const auto& object : objects)
            if (object == after || !distinct.insert(object.get()).second)
                return 0;
        // The moved objects join the target's folder, unless that folder is one of them or
        // lies inside one of them: a folder never becomes its own owner.
        bool joinFolder = true;
        for (const PartObject* f = part.FindById(after->GetOwnerId()); f;
             f = part.FindById(f->GetOwnerId()))
            if (distinct.count(f))
                joinFolder = false;

        model::D3NotifyFeaturesSequence notify;
        notify.component = &comp;
        notify.entries = Entries(objects);
        notify.target = after.get();
        notify.mode = model::D3NotifyFeaturesSequence::modePlaceAfter;
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        return batch.Run([&] {
            std::size_t first = std::min(detail::FirstIndex(part, objects), part.GetIndex(*after));
            const std::uint32_t owner = after->GetOwnerId();
            const PartObject* previous = after.get();
            for (const auto& object : objects) {
                const std::size_t from = part.GetIndex(*object);
                std::size_t to = part.GetIndex(*previous);
                if (from < to)
                    --to;
                part.Move(*object, to + 1);
                if (joinFolder)
                    object->SetOwnerId(owner);
                previous = object.get();
            }
            first = std::min(first, detail::FirstIndex(part, objects));
            detail::RebuildFromIndex(part, first);
        });
    });
}

} // namespace controller::feature
