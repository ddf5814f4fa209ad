#include <algorithm>
#include <set>

#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"

namespace controller::feature {

namespace {

bool RefersTo(const PartRebuildResult& part, const PartObject& object,
              const std::set<const PartObject*>& targets)
{
    for (const ObjectRef* ref : object.GetRecord().References())
        if (ref->path.IsEmpty())
            if (const PartObject* found = part.FindByName(ref->name, ref->objType);
                found && targets.count(found))
                return true;
    return false;
}

// The nearest owner of the object that stays, 0 for the top of the part.
std::uint32_t SurvivingOwner(const PartRebuildResult& part, const PartObject& object,
                             const std::set<const PartObject*>& removed)
{
    const PartObject* owner = part.FindById(object.GetOwnerId());
    while (owner && removed.count(owner))
        owner = part.FindById(owner->GetOwnerId());
    return owner ? owner->GetObjectId() : 0;
}

} // namespace

ModelActionPtr Delete(IfComponent& component, const std::vector<IfFeature*>& features,
                      const std::vector<IfFeature*>& keep, bool withDependents, bool rebuild,
                      bool withMembers)
{
    auto objects = detail::Hold(features);
    auto kept = detail::Hold(keep);
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (objects.empty() || !detail::AllListed(part, objects) || detail::AnyPredefined(objects))
            return 0;
        const std::set<const PartObject*> keepSet([&] {
            std::set<const PartObject*> s;
            for (const auto& k : kept)
                s.insert(k.get());
            return s;
        }());

        std::set<const PartObject*> removed;
        for (const auto& object : objects)
            removed.insert(object.get());
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& object : part.GetObjects()) {
                if (removed.count(object.get()) || object->IsPredefined())
                    continue;
                const bool member =
                    withMembers && removed.count(part.FindById(object->GetOwnerId()));
                const bool dependent = withDependents && !keepSet.count(object.get()) &&
                                       RefersTo(part, *object, removed);
                if (member || dependent) {
                    removed.insert(object.get());
                    grew = true;
                }
            }
        }

        model::D3NotifyRemoveFeatures notify;
        notify.component = &comp;
        std::vector<PartObject*> orphans;
        for (const auto& object : part.GetObjects()) {
            if (removed.count(object.get())) {
                notify.features.push_back(object.get());
                continue;
            }
            const bool orphan = removed.count(part.FindById(object->GetOwnerId())) != 0;
            if (orphan)
                orphans.push_back(object.get());
            if (orphan || RefersTo(part, *object, removed))
                notify.changedFeatures.push_back(object.get());
        }

        PartObject* rollBack = part.GetRollBackObject();
        const bool rollBackRemoved = rollBack && removed.count(rollBack);
        PartObject* newRollBack = nullptr;
        if (rollBackRemoved)
            for (std::size_t i = part.GetIndex(*rollBack); i-- > 0;)
                if (!removed.count(part.GetObject(i))) {
                    newRollBack = part.GetObject(i);
                    break;
                }
        model::D3NotifyRollbackFeature rolled;
        rolled.component = &comp;
        rolled.feature = newRollBack;
        model::D3NotifyChangeCurrentCS current;
        current.component = &comp;
        const bool currentRemoved = part.GetCurrentCS() && removed.count(part.GetCurrentCS());

        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(notify);
        if (rollBackRemoved)
            batch.Add(rolled);
        if (currentRemoved)
            batch.Add(current);

        return batch.Run([&] {
            const std::size_t first =
                part.GetIndex(*static_cast<PartObject*>(notify.features.front()));
            for (PartObject* orphan : orphans)
                orphan->SetOwnerId(SurvivingOwner(part, *orphan, removed));
            for (IfFeature* feature : notify.features)
                part.Remove(*static_cast<PartObject*>(feature));
            if (rollBackRemoved)
                part.SetRollBackObject(newRollBack);
            if (rebuild)
                detail::RebuildFromIndex(part, first);
        });
    });
}

} // namespace controller::feature
