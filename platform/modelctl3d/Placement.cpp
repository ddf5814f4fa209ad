#include "modelctl3d/Placement.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "basekit/SPtr.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/ComponentLookups.h"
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

namespace {

using Held = std::vector<std::pair<SPtr<PartObject>, MbPlacement3D>>;

// The instances of one part placed in one notified step; with `shownIn`, each notified as the
// component that shows it in that assembly's tree, and the step told to the assembly too.
bool PlaceGroup(PartRebuildResult& part, const Held& held, IfComponent* shownIn)
{
    std::vector<model::D3NotifySetInstancePlacement> notes(held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        PartObject* object = held[i].first.get();
        const bool own = !shownIn || shownIn->ReturnPartRebuildResult() == &part;
        notes[i].component =
            own ? QueryInterface<IfComponent>(static_cast<IfFeature*>(object))
                : FindComponent(shownIn, [object](const IfComponent& c) {
                      return GetPartObject(QueryInterface<IfFeature>(&c)) == object;
                  });
    }
    model::NotifyBatch batch(*part.GetComponent().GetModel());
    if (shownIn)
        batch.AlsoShownBy(*shownIn->GetModel());
    for (const auto& note : notes)
        batch.Add(note);
    return batch.Run([&] {
        for (const auto& [object, placement] : held) {
            ParamRecord record = object->GetRecord();
            record.Set("placement", placement);
            object->SetRecord(std::move(record));
        }
    });
}

// The places grouped by the part listing each instance, in the order first met; nothing when
// an instance is missing or outside any part.
std::vector<std::pair<PartRebuildResult*, Held>>
Grouped(const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places)
{
    std::vector<std::pair<PartRebuildResult*, Held>> groups;
    for (const auto& [instance, placement] : places) {
        SPtr<PartObject> object(instance ? GetPartObject(instance) : nullptr);
        PartRebuildResult* part = object ? object->GetPart() : nullptr;
        if (!part)
            return {};
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [part](const auto& g) { return g.first == part; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {part, {}});
        group->second.emplace_back(std::move(object), placement);
    }
    return groups;
}

// Whether each instance is still listed where it was and each placement one it may take.
bool AllValid(const std::vector<std::pair<PartRebuildResult*, Held>>& groups)
{
    for (const auto& [part, held] : groups)
        for (const auto& [object, placement] : held)
            if (object->GetPart() != part || !IsValid(placement))
                return false;
    return true;
}

} // namespace

ModelActionPtr Set(const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places)
{
    auto groups = Grouped(places);
    // One assembly's instances only.
    if (groups.size() != 1)
        groups.clear();
    std::vector<model::D3Model*> models;
    if (!groups.empty())
        models.push_back(groups.front().first->GetComponent().GetModel());
    return std::make_unique<ModelAction>(models, [groups]() -> int {
        if (groups.empty() || !AllValid(groups))
            return 0;
        return int(PlaceGroup(*groups.front().first, groups.front().second, nullptr));
    });
}

ModelActionPtr SetThrough(IfComponent& assembly,
                          const std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& places)
{
    const auto groups = Grouped(places);
    std::vector<model::D3Model*> models{assembly.GetModel()};
    for (const auto& group : groups)
        if (std::find(models.begin(), models.end(), group.first->GetComponent().GetModel()) ==
            models.end())
            models.push_back(group.first->GetComponent().GetModel());
    SPtr<IfComponent> shownIn(&assembly);
    const bool missing = groups.empty() && !places.empty();
    return std::make_unique<ModelAction>(models, [groups, shownIn, missing]() -> int {
        if (missing || !AllValid(groups))
            return 0;
        for (const auto& [part, held] : groups)
            if (!PlaceGroup(*part, held, shownIn.get()))
                return 0;
        return 1;
    });
}

} // namespace controller::instance::placement
