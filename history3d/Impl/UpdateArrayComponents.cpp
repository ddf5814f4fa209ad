#include "history3d/Impl/UpdateArrayComponents.h"

#include "history3d/Impl/FindObjectByName.h"
#include "history3d/Impl/NamedReference.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>

namespace undoredo::impl {

namespace {

PartObject* ObjectOf(IfAssmComponent* instance)
{
    return GetPartObject(QueryInterface<IfFeature>(instance));
}

} // namespace

UpdateArrayComponents::UpdateArrayComponents(const CommandLocation& location,
                                             const std::vector<SPtr<IfFeature>>& features)
    : UpdateFeatureBase(location, features)
{
    for (const SPtr<IfFeature>& feature : features)
        if (const IfRefObject* named = QueryInterface<IfRefObject>(feature.get()))
            m_arrays.push_back({named->GetId(), named->GetObjType(), {}});
}

void UpdateArrayComponents::Snapshot()
{
    UpdateFeatureBase::Snapshot();
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    for (KeptArray& kept : m_arrays) {
        kept.copies.clear();
        const auto* array =
            QueryInterface<IfComponentArray>(FindObjectByName(kept.name, kept.type, part));
        if (!array)
            continue;
        for (IfAssmComponent* instance : array->GetGeneratedInstances()) {
            PartObject* copy = ObjectOf(instance);
            const std::size_t index = copy ? part->GetIndex(*copy) : PartRebuildResult::npos;
            if (index == PartRebuildResult::npos || index == 0)
                continue;
            const PartObject* before = part->GetObject(index - 1);
            kept.copies.push_back({SPtr<PartObject>(copy), before->GetId(), before->GetObjType()});
        }
    }
}

std::unique_ptr<UpdateFeatureBase>
UpdateArrayComponents::MakeTwin(const std::vector<SPtr<IfFeature>>& features) const
{
    return std::make_unique<UpdateArrayComponents>(GetLocation(), features);
}

bool UpdateArrayComponents::Handles(const IfFeature& feature) const
{
    return feature.QueryInterfaceCast(iid::IfComponentArray) != nullptr;
}

void UpdateArrayComponents::AddRestoringActions(IfComponent& component, PartRebuildResult& part,
                                                std::vector<controller::ModelActionPtr>& actions)
{
    std::vector<IfFeature*> extra;
    for (const KeptArray& kept : m_arrays) {
        const auto* array =
            QueryInterface<IfComponentArray>(FindObjectByName(kept.name, kept.type, &part));
        if (!array)
            continue;
        // Each missing copy after the object that preceded it, in list order: a copy put back
        // just before is the anchor of the next, so it is taken as the object it is.
        for (const KeptCopy& copy : kept.copies) {
            if (part.GetIndex(*copy.copy) != PartRebuildResult::npos)
                continue;
            auto before =
                std::find_if(kept.copies.begin(), kept.copies.end(),
                             [&copy](const KeptCopy& c) { return c.copy->GetId() == copy.after; });
            IfFeature* anchor = before != kept.copies.end()
                                    ? static_cast<IfFeature*>(before->copy.get())
                                    : FindObjectByName(copy.after, copy.afterType, &part);
            actions.push_back(controller::feature::Add(component, {copy.copy.get()}, anchor, false,
                                                       controller::feature::AfterAdd::none));
        }
        for (IfAssmComponent* instance : array->GetGeneratedInstances()) {
            PartObject* present = ObjectOf(instance);
            if (!present)
                continue;
            const bool stored =
                std::any_of(kept.copies.begin(), kept.copies.end(), [present](const KeptCopy& c) {
                    return c.copy->GetId() == present->GetId();
                });
            if (!stored)
                extra.push_back(present);
        }
    }
    if (!extra.empty())
        actions.push_back(controller::feature::Delete(component, extra, {}, false, false, false));
}

} // namespace undoredo::impl
