#include "exchange3d/Impl/ConvUtils/BodyItems.h"

#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "featuremodel3d/ImportedBodyRecord.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

#include <cwctype>
#include <filesystem>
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

// The face colours the part's imported bodies keep, by the names their faces have in the kept
// shapes (and keep in the bodies built from them).
std::vector<std::pair<MbName, std::uint32_t>> ImportedFaceColours(const PartRebuildResult& part)
{
    std::vector<std::pair<MbName, std::uint32_t>> colours;
    for (const SPtr<PartObject>& object : part.GetObjects()) {
        if (!object || object->IsExcluded() || object->GetKind().kind != model::imported::kind)
            continue;
        const MbSolid* kept = object->GetResult().item.get();
        for (const auto& [face, rgb] : model::imported::GetFaceColours(object->GetRecord()))
            if (kept && face < kept->GetFacesCount())
                colours.emplace_back(kept->GetFace(face)->GetName(), rgb);
    }
    return colours;
}

// The colours of the solid's faces among them, as an attribute; null when none is there.
SPtr<MbAttribute> FaceColoursOf(const MbSolid& solid,
                                const std::vector<std::pair<MbName, std::uint32_t>>& colours)
{
    std::vector<std::pair<MbName, std::uint32_t>> own;
    for (const auto& [name, rgb] : colours)
        if (solid.FindFaceByName(name))
            own.emplace_back(name, rgb);
    return own.empty() ? nullptr : SPtr<MbAttribute>(new MbFaceColors(std::move(own)));
}

// The final bodies of the component's part that the test accepts, in the part's order, each
// with the name and layer of the object that began it under the body's own properties, and the
// colours of its faces that imported bodies brought.
void CollectBodies(IfComponent& component, MbeItemKindRequest kind, const ItemOptions& options,
                   const MbMatrix3D& placement, const std::function<bool(unsigned)>& accept,
                   std::vector<SPtr<MbItem>>& items, std::vector<unsigned>* ids = nullptr)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return;
    const DetailSolid& detail = part->GetDetailSolid();
    const auto faceColours = ImportedFaceColours(*part);
    for (const unsigned id : detail.GetFinalShellThreadIds()) {
        const ShellThread* thread = detail.GetById(id);
        if (!thread || !thread->GetSolid() || !Wanted(*thread->GetSolid(), kind) || !accept(id))
            continue;
        const PartObject* maker = part->FindById(thread->GetBeginOperation());
        std::vector<SPtr<MbAttribute>> attributes =
            maker ? ObjectAttributes(*maker, options.labels)
                  : std::vector<SPtr<MbAttribute>>{SPtr<MbAttribute>(new MbVisible(true))};
        if (const BodyProperties* properties = GetBodyProperties(component, id, false))
            ApplyBodyProperties(*properties, attributes);
        if (options.guids && maker)
            if (const UniqueMetaObjectKey key = GetObjectUniqueKey(component, maker->GetId()))
                attributes.emplace_back(
                    new MbStringAttribute(uniqueIdAttributeKey, std::to_wstring(key)));
        if (options.mass)
            AddMassAttributes(component, id, attributes);
        if (SPtr<MbAttribute> faces = FaceColoursOf(*thread->GetSolid(), faceColours))
            attributes.push_back(std::move(faces));
        items.emplace_back(new MbItem(thread->GetSolid(), std::move(attributes), placement));
        if (ids)
            ids->push_back(id);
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

void CollectBodyItems(IfComponent& component, MbeItemKindRequest kind, const ItemOptions& options,
                      std::vector<SPtr<MbItem>>& items, std::vector<unsigned>* ids)
{
    CollectBodies(component, kind, options, MbMatrix3D(), [](unsigned) { return true; }, items,
                  ids);
}

void CollectSelectedBodyItems(IfComponent& root,
                              const std::vector<CompTrObject<IfSomething>>& selection,
                              MbeItemKindRequest kind, const ItemOptions& options,
                              std::vector<SPtr<MbItem>>& items)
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
            component, kind, options, PlacementInRoot(component, root),
            [&](unsigned id) { return selected.count({&component, id}) != 0; }, items);
    });
}

std::vector<SPtr<MbAttribute>> ObjectAttributes(const PartObject& object, bool label)
{
    std::vector<SPtr<MbAttribute>> attributes;
    if (label)
        attributes.emplace_back(
            new MbStringAttribute(itemIdentifierKey, std::wstring(object.GetFeatureName())));
    if (const std::wstring name = CleanExchangeName(object.GetFeatureName()); !name.empty())
        attributes.emplace_back(new MbNameAttribute(name));
    if (object.GetLayer() != IfLayered::noLayer)
        attributes.emplace_back(new MbLayerAttribute(std::to_wstring(object.GetLayer())));
    // The model hides nothing: every object is shown.
    attributes.emplace_back(new MbVisible(true));
    return attributes;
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

namespace {
std::filesystem::path NarrowPath(const std::wstring& path)
{
    return std::filesystem::path(strings::ToUtf8(path));
}
} // namespace

std::wstring FolderOf(const std::wstring& path)
{
    return strings::FromUtf8(NarrowPath(path).parent_path().string());
}

std::wstring FileNameOf(const std::wstring& path)
{
    return strings::FromUtf8(NarrowPath(path).filename().string());
}

std::wstring FileStemOf(const std::wstring& path)
{
    return strings::FromUtf8(NarrowPath(path).stem().string());
}

std::wstring ComponentDisplayName(const IfComponent& component)
{
    if (const auto* feature = QueryInterface<IfFeature>(&component))
        return CleanExchangeName(feature->GetFeatureName());
    return {};
}

} // namespace converters::utils
