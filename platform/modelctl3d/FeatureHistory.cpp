#include "modelctl3d/DeleteHistory.h"

#include <optional>
#include <vector>

#include "featuremodel3d/ImportedBodyRecord.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace controller::feature {

namespace {

struct KeptBody
{
    ParamRecord record;
    std::optional<BodyProperties> properties;
};

// What one embodiment keeps: its bodies, and the objects that go.
struct Replacement
{
    IfComponent* component = nullptr;
    std::vector<KeptBody> bodies;
    std::vector<IfFeature*> history;
};

model::imported::BodyForm FormOf(const ShellThread& thread, const MbSolid& solid)
{
    if (thread.GetType() == ShellThreadType::mesh)
        return model::imported::BodyForm::mesh;
    return solid.IsClosed() ? model::imported::BodyForm::closed
                            : model::imported::BodyForm::open;
}

// False when a body's shape cannot be kept, and for a part listing assembly instances (their
// components are no history of the part's).
bool Collect(IfComponent& component, Replacement& replacement)
{
    replacement.component = &component;
    PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return true;
    if (!part->GetInstances().empty())
        return false;
    const DetailSolid& detail = part->GetDetailSolid();
    for (const unsigned id : detail.GetFinalShellThreadIds()) {
        const ShellThread* thread = detail.GetById(id);
        if (!thread || !thread->GetSolid())
            continue;
        std::optional<ParamRecord> record = model::imported::MakeRecordKeepingNames(
            *thread->GetSolid(), FormOf(*thread, *thread->GetSolid()));
        if (!record)
            return false;
        KeptBody& kept = replacement.bodies.emplace_back(KeptBody{std::move(*record), {}});
        if (const BodyProperties* properties = GetBodyProperties(component, id, false))
            kept.properties = *properties;
    }
    for (const SPtr<PartObject>& object : part->GetObjects())
        if (!object->IsPredefined())
            replacement.history.push_back(object.get());
    return true;
}

int Replace(const Replacement& replacement)
{
    IfComponent& component = *replacement.component;
    PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return 1;
    if (!replacement.history.empty() &&
        Delete(component, replacement.history, {}, false, false, true)->Perform() != 1)
        return 0;
    std::vector<SPtr<PartObject>> made;
    std::vector<IfFeature*> added;
    for (const KeptBody& body : replacement.bodies) {
        made.push_back(model::builder::impl::PartObjectRegistrar::Get().Create(
            model::imported::kind, part->GetUniqueName(), &body.record));
        if (!made.back())
            return 0;
        added.push_back(made.back().get());
    }
    if (!added.empty() &&
        Add(component, added, nullptr, true, AfterAdd::rebuild)->Perform() != 1)
        return 0;
    // Each imported body begins a thread of its own, in the order the bodies were kept.
    const DetailSolid& detail = part->GetDetailSolid();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!replacement.bodies[i].properties)
            continue;
        for (const unsigned id : detail.GetFinalShellThreadIds()) {
            const ShellThread* thread = detail.GetById(id);
            if (thread && thread->GetBeginOperation() == made[i]->GetObjectId())
                if (BodyProperties* properties = GetBodyProperties(component, id, true))
                    *properties = *replacement.bodies[i].properties;
        }
    }
    return 1;
}

void CollectComponents(const EmbodimentsTree::Node& node, std::vector<IfComponent*>& components)
{
    components.push_back(node.component.get());
    for (const auto& child : node.children)
        CollectComponents(*child, components);
}

} // namespace

ModelActionPtr DeleteHistory(D3Document& document)
{
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{&document.GetModel()}, [&document] {
            std::vector<IfComponent*> components;
            CollectComponents(document.GetEmbodiments().GetRoot(), components);
            std::vector<Replacement> replacements(components.size());
            for (std::size_t i = 0; i < components.size(); ++i)
                if (!Collect(*components[i], replacements[i]))
                    return 0;
            for (const Replacement& replacement : replacements)
                if (Replace(replacement) != 1)
                    return 0;
            return 1;
        });
}

} // namespace controller::feature
