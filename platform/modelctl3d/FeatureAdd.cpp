#include <unordered_set>

#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"

namespace controller::feature {

using detail::Hold;

ModelActionPtr Add(IfComponent& component, const std::vector<IfFeature*>& features,
                   IfFeature* after, bool moveRollBack, AfterAdd afterAdd)
{
    auto given = Hold(features);
    SPtr<PartObject> anchor(GetPartObject(after));
    const bool anchored = after != nullptr;
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (given.empty() ||
            (anchored && (!anchor || part.GetIndex(*anchor) == PartRebuildResult::npos)))
            return 0;
        std::unordered_set<const PartObject*> distinct;
        for (const auto& object : given)
            if (!object || object->GetPart() || object->IsPredefined() ||
                !distinct.insert(object.get()).second)
                return 0;
        // A new array comes with its copies, right after it and announced with it; one put
        // back (no rebuild) comes with the copies put back with it.
        std::vector<SPtr<PartObject>> objects;
        for (const auto& object : given) {
            objects.push_back(object);
            if (afterAdd != AfterAdd::rebuild || !model::array::IsArray(*object))
                continue;
            if (!model::array::CanGenerate(part, *object, object->GetRecord()))
                return 0;
            for (SPtr<PartObject>& copy : model::array::MakeCopies(part, *object))
                objects.push_back(std::move(copy));
        }

        std::size_t index = part.GetCountObject();
        if (anchored)
            index = part.GetIndex(*anchor) + 1;
        else if (const PartObject* rollBack = part.GetRollBackObject())
            index = part.GetIndex(*rollBack) + 1;
        PartObject* newRollBack =
            moveRollBack && part.GetRollBackObject() ? objects.back().get() : nullptr;

        model::D3NotifyAddFeatures added;
        added.component = &comp;
        added.features = detail::AsFeatures(objects);
        model::D3NotifyRollbackFeature rolled;
        rolled.component = &comp;
        rolled.feature = newRollBack;
        model::NotifyBatch batch(*comp.GetModel());
        batch.Add(added);
        if (newRollBack)
            batch.Add(rolled);

        return batch.Run([&] {
            part.Insert(objects, index);
            for (const auto& object : objects) {
                const PartObject* owner = part.FindById(object->GetOwnerId());
                if (object->GetOwnerId() != 0 && (!owner || !owner->GetKind().folder))
                    object->SetOwnerId(0);
            }
            if (newRollBack)
                part.SetRollBackObject(newRollBack);
            if (afterAdd == AfterAdd::rebuild)
                model::rebuild::BuildFrom(part, objects.front().get());
        });
    });
}

} // namespace controller::feature
