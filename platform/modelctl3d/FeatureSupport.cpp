#include "modelctl3d/FeatureSupport.h"

#include <algorithm>

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/Rebuild.h"

namespace controller::feature::detail {

std::vector<SPtr<PartObject>> Hold(const std::vector<IfFeature*>& features)
{
    std::vector<SPtr<PartObject>> held;
    held.reserve(features.size());
    for (IfFeature* feature : features)
        held.emplace_back(GetPartObject(feature));
    return held;
}

bool AllListed(const PartRebuildResult& part, const std::vector<SPtr<PartObject>>& objects)
{
    return std::all_of(objects.begin(), objects.end(), [&](const SPtr<PartObject>& object) {
        return object && part.GetIndex(*object) != PartRebuildResult::npos;
    });
}

bool AnyPredefined(const std::vector<SPtr<PartObject>>& objects)
{
    return std::any_of(objects.begin(), objects.end(), [](const SPtr<PartObject>& object) {
        return object && object->IsPredefined();
    });
}

std::vector<IfFeature*> AsFeatures(const std::vector<SPtr<PartObject>>& objects)
{
    std::vector<IfFeature*> features;
    features.reserve(objects.size());
    for (const auto& object : objects)
        features.push_back(object.get());
    return features;
}

std::size_t FirstIndex(const PartRebuildResult& part, const std::vector<SPtr<PartObject>>& objects)
{
    std::size_t first = PartRebuildResult::npos;
    for (const auto& object : objects)
        if (object)
            first = std::min(first, part.GetIndex(*object));
    return first;
}

void RebuildFromIndex(PartRebuildResult& part, std::size_t index)
{
    if (const PartObject* from = part.GetObject(index))
        model::rebuild::BuildFrom(part, from);
    else
        model::rebuild::RestoreBuiltBody(part);
}

ModelActionPtr MakeAction(IfComponent& component,
                          std::function<int(IfComponent& component, PartRebuildResult& part)> work)
{
    SPtr<IfComponent> held(&component);
    return std::make_unique<ModelAction>(std::vector<model::D3Model*>{component.GetModel()},
                                         [held, work = std::move(work)]() -> int {
                                             PartRebuildResult* part =
                                                 held->ReturnPartRebuildResult();
                                             return part ? work(*held, *part) : 0;
                                         });
}

} // namespace controller::feature::detail
