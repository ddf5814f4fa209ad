#include <algorithm>
#include <unordered_set>

#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/ModelChange.h"

namespace controller::feature {

namespace {

using ObjectSet = std::unordered_set<const PartObject*>;

bool RefersTo(const PartRebuildResult& part, const PartObject& object, const ObjectSet& targets)
{
    for (const ObjectRef* ref : object.GetRecord().References())
        if (ref->path.IsEmpty())
            if (const PartObject* found = part.FindByName(ref->name, ref->objType);
                found && targets.count(found))
                return true;
    return false;
}

// The user data storages attached to the objects go with them.
void RemoveStorages(IfComponent& component, const std::vector<PartObject*>& objects)
{
    D3Document* document = GetDocument(component);
    UserLibDataStoragesMng* storages = document ? document->GetUserLibDataStoragesMng() : nullptr;
    if (!storages)
        return;
    for (PartObject* object : objects)
        if (IfUserLibDataStorage* storage = storages->GetStorageOf(
                CompTrObject<IfSomething>(static_cast<IfFeature*>(object), &component)))
            storages->RemoveStorage(*storage);
}

// The nearest owner of the object that stays, 0 for the top of the part.
std::uint32_t SurvivingOwner(const PartRebuildResult& part, const PartObject& object,
                             const ObjectSet& removed)
{
    const PartObject* owner = part.FindById(object.GetOwnerId());
    while (owner && removed.count(owner))
        owner = part.FindById(owner->GetOwnerId());
    return owner ? owner->GetObjectId() : 0;
}

void SortByPosition(const PartRebuildResult& part, std::vector<PartObject*>& objects)
{
    std::sort(objects.begin(), objects.end(), [&part](const PartObject* a, const PartObject* b) {
        return part.GetIndex(*a) < part.GetIndex(*b);
    });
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
        ObjectSet keepSet;
        for (const auto& k : kept)
            keepSet.insert(k.get());

        // What goes: the objects given, and from each object that goes its members and the
        // objects that refer to it, as the part's lookups find them.
        ObjectSet removed;
        std::vector<PartObject*> going;
        const auto take = [&](PartObject* object) {
            if (!object->IsPredefined() && removed.insert(object).second)
                going.push_back(object);
        };
        for (const auto& object : objects)
            if (removed.insert(object.get()).second)
                going.push_back(object.get());
        for (std::size_t next = 0; next < going.size(); ++next) {
            const PartObject& gone = *going[next];
            // An array's copies are its own: they go with it.
            if (model::array::IsArray(gone))
                for (PartObject* referrer : part.GetReferrers(gone.GetId()))
                    if (model::array::IsGeneratedBy(*referrer, gone))
                        take(referrer);
            if (withMembers)
                for (PartObject* member : part.GetMembers(gone))
                    take(member);
            if (withDependents)
                for (PartObject* referrer : part.GetReferrers(gone.GetId()))
                    if (!removed.count(referrer) && !keepSet.count(referrer) &&
                        RefersTo(part, *referrer, removed))
                        take(referrer);
        }
        SortByPosition(part, going);

        // What stays but changes: members of objects that go, and objects referring to them.
        std::vector<PartObject*> orphans;
        std::vector<PartObject*> changed;
        ObjectSet seen;
        for (const PartObject* gone : going) {
            for (PartObject* member : part.GetMembers(*gone))
                if (!removed.count(member)) {
                    orphans.push_back(member);
                    if (seen.insert(member).second)
                        changed.push_back(member);
                }
            for (PartObject* referrer : part.GetReferrers(gone->GetId()))
                if (!removed.count(referrer) && !seen.count(referrer) &&
                    RefersTo(part, *referrer, removed)) {
                    seen.insert(referrer);
                    changed.push_back(referrer);
                }
        }
        SortByPosition(part, orphans);
        SortByPosition(part, changed);

        model::D3NotifyRemoveFeatures notify;
        notify.component = &comp;
        notify.features.assign(going.begin(), going.end());
        notify.changedFeatures.assign(changed.begin(), changed.end());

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
            RemoveStorages(comp, going);
            part.Remove(going);
            if (rollBackRemoved)
                part.SetRollBackObject(newRollBack);
            if (rebuild)
                detail::RebuildFromIndex(part, first);
        });
    });
}

} // namespace controller::feature
