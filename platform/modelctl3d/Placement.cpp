#include "modelctl3d/Placement.h"

#include <cmath>
#include <memory>

#include "basekit/SPtr.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::instance::placement {

bool IsValid(const MbPlacement3D& placement)
{
    if (!Math::IsPlacement(placement))
        return false;
    const MbVector3D& x = placement.GetAxisX();
    const MbVector3D& y = placement.GetAxisY();
    const MbVector3D& z = placement.GetAxisZ();
    constexpr double eps = 1e-9;
    const auto unit = [](const MbVector3D& v) { return std::abs(v.Length() - 1) < eps; };
    return unit(x) && unit(y) && unit(z) && std::abs(x.Dot(y)) < eps && std::abs(y.Dot(z)) < eps &&
           std::abs(z.Dot(x)) < eps && (x.Cross(y) - z).Length() < eps;
}

ModelActionPtr Set(IfAssmComponent& instance, const MbPlacement3D& placement)
{
    return Set({{&instance, placement}});
}

ModelActionPtr Set(const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places)
{
    std::vector<std::pair<SPtr<PartObject>, MbPlacement3D>> held;
    for (const auto& [instance, placement] : places)
        held.emplace_back(SPtr<PartObject>(instance ? GetPartObject(instance) : nullptr),
                          placement);
    PartRebuildResult* part = !held.empty() && held.front().first ? held.front().first->GetPart()
                                                                   : nullptr;
    std::vector<model::D3Model*> models;
    if (part)
        models.push_back(part->GetComponent().GetModel());
    return std::make_unique<ModelAction>(models, [held, part]() -> int {
        if (!part)
            return 0;
        std::vector<model::D3NotifySetInstancePlacement> notes(held.size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto& [object, placement] = held[i];
            if (!object || object->GetPart() != part || !IsValid(placement))
                return 0;
            notes[i].component = QueryInterface<IfComponent>(static_cast<IfFeature*>(object.get()));
        }
        model::NotifyBatch batch(*part->GetComponent().GetModel());
        for (const auto& note : notes)
            batch.Add(note);
        return int(batch.Run([&] {
            for (const auto& [object, placement] : held) {
                ParamRecord record = object->GetRecord();
                record.Set("placement", placement);
                object->SetRecord(std::move(record));
            }
        }));
    });
}

} // namespace controller::instance::placement
