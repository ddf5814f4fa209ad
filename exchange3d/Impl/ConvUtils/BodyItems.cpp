#include "exchange3d/Impl/ConvUtils/BodyItems.h"

#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

#include <cwctype>
#include <functional>
#include <set>

namespace converters::utils {
namespace {
bool Wanted(const MbSolid& solid, MbeItemKindRequest kind)
{
    switch (kind) {
    case MbeItemKindRequest::all:
        return true;
    case MbeItemKindRequest::closedSolids:
        return solid.IsClosed();
    case MbeItemKindRequest::openSolids:
        return !solid.IsClosed();
    default:
        return false;
    }
}

// The final bodies of the component's part that the test accepts, in the part's order, each
// with the name and layer of the object that began it.
void CollectBodies(const IfComponent& component, MbeItemKindRequest kind,
                   const MbMatrix3D& placement, const std::function<bool(unsigned)>& accept,
                   std::vector<SPtr<MbItem>>& items)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return;
    const DetailSolid& detail = part->GetDetailSolid();
    for (const unsigned id : detail.GetFinalShellThreadIds()) {
        const ShellThread* thread = detail.GetById(id);
        if (!thread || !thread->GetSolid() || !Wanted(*thread->GetSolid(), kind) || !accept(id))
            continue;
        std::vector<SPtr<MbAttribute>> attributes;
        if (const PartObject* maker = part->FindById(thread->GetBeginOperation())) {
            if (const std::wstring name = CleanExchangeName(maker->GetFeatureName());
                !name.empty())
                attributes.emplace_back(new MbNameAttribute(name));
            if (maker->GetLayer() != IfLayered::noLayer)
                attributes.emplace_back(
                    new MbLayerAttribute(std::to_wstring(maker->GetLayer())));
        }
        // The model has no hidden bodies: every body is shown.
        attributes.emplace_back(new MbVisible(true));
        items.emplace_back(new MbItem(thread->GetSolid(), std::move(attributes), placement));
    }
}

// Local coordinates of the component to those of the root: the placements of the instances
// on the way up.
MbMatrix3D PlacementInRoot(const IfComponent& component, const IfComponent& root)
{
    MbMatrix3D matrix;
    for (const IfComponent* c = &component; c && !c->IsSame(root); c = c->GetOwnerComponent())
        if (const auto* instance = QueryInterface<IfAssmComponent>(c))
            matrix.Init(matrix, MbMatrix3D().Init(instance->GetPlacement()));
    return matrix;
}
} // namespace

void CollectBodyItems(const IfComponent& component, MbeItemKindRequest kind,
                      std::vector<SPtr<MbItem>>& items)
{
    CollectBodies(component, kind, MbMatrix3D(), [](unsigned) { return true; }, items);
}

void CollectSelectedBodyItems(IfComponent& root,
                              const std::vector<CompTrObject<IfSomething>>& selection,
                              MbeItemKindRequest kind, std::vector<SPtr<MbItem>>& items)
{
    std::set<std::pair<const IfComponent*, unsigned>> selected;
    for (const CompTrObject<IfSomething>& object : selection)
        if (object.obj && object.component)
            if (const auto* body = QueryInterface<IfShellThreadWrapper>(object.obj))
                selected.emplace(object.component, body->GetShellThreadId());
    if (selected.empty())
        return;
    ForEachComponent(&root, [&](IfComponent& component) {
        CollectBodies(
            component, kind, PlacementInRoot(component, root),
            [&](unsigned id) { return selected.count({&component, id}) != 0; }, items);
    });
}

std::wstring CleanExchangeName(std::wstring_view name)
{
    std::wstring result;
    for (const wchar_t c : name) {
        if (c == L'\r' || c == L'\n')
            continue;
        result += (c >= 1 && c <= 3) ? L' ' : c;
    }
    const auto first = result.find_first_not_of(L" \t\v\f");
    if (first == std::wstring::npos)
        return {};
    const auto last = result.find_last_not_of(L" \t\v\f");
    return result.substr(first, last - first + 1);
}

std::wstring ComponentDisplayName(const IfComponent& component)
{
    if (const auto* feature = QueryInterface<IfFeature>(&component))
        return CleanExchangeName(feature->GetFeatureName());
    return {};
}

} // namespace converters::utils
