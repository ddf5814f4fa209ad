#include <unordered_set>

#include "modelctl3d/Feature.h"
#include "modelctl3d/FeatureSupport.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"

namespace controller::feature {

using detail::Hold;

ModelActionPtr Add(IfComponent& component, const std::vector<IfFeature*>& features,
                   IfFeature* after, bool moveRollBack, AfterAdd afterAdd)
{
    auto objects = Hold(features);
    SPtr<PartObject> anchor(GetPartObject(after));
    const bool anchored = after != nullptr;
    return detail::MakeAction(component, [=](IfComponent& comp, PartRebuildResult& part) -> int {
        if (objects.empty() ||
            (anchored && (!anchor || part.GetIndex(*anchor) == PartRebuildResult::npos)))
            return 0;
        std::unordered_set<const PartObject*> distinct;
        for (const auto& object : objects)
            if (!object || object->GetPart() || object->IsPredefined() ||
                !distinct.insert(object.get()).second)
                return 0;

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
