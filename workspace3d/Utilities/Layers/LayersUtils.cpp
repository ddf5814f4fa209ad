#include "workspace3d/Utilities/Layers/LayersUtils.h"

#include <algorithm>
#include <deque>
#include <set>

#include "modelctl3d/LayersInfo.h"
#include "partmodel3d/IfComponent.h"
#include "textbank/ItResId.h"
#include "uishell/HostDialogs.h"
#include "workspace3d/Editor/D3EditorGroup.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/Layers/LayersTreeItems.h"

using namespace layers_utils::detail;

namespace layers_utils::detail {

const IfLayersInfo* PartLayersInfo(const IfComponent& component)
{
    return component.ReturnPartRebuildResult() ? GetLayersInfo(component) : nullptr;
}

std::optional<IfLayersInfo> TakeLayersInfo(const IfComponent& component)
{
    const IfLayersInfo* info = PartLayersInfo(component);
    return info ? std::optional<IfLayersInfo>(*info) : std::nullopt;
}

void CommitLayersInfo(const IfLayersInfo& info, IfComponent& component)
{
    controller::RunLocked(controller::layers::UpdateLayersInfo(info, component, true));
}

} // namespace layers_utils::detail

namespace {

std::vector<unsigned> LayerIdsBreadthFirst(std::deque<const IfSomething*> queue)
{
    std::set<unsigned> seen;
    std::vector<unsigned> ids;
    while (!queue.empty()) {
        const IfSomething* item = queue.front();
        queue.pop_front();
        if (!item)
            continue;
        if (const std::optional<unsigned> id = LayerIdOf(item)) {
            if (seen.insert(*id).second)
                ids.push_back(*id);
        } else if (const IfWoodenBranch* branch = Branch(item)) {
            for (IfWoodenBranch* child : branch->GetChildren())
                queue.push_back(child);
        }
    }
    return ids;
}

bool AllOf(const LayersSelection& selection, bool (*test)(const IfFeature*))
{
    return std::all_of(selection.begin(), selection.end(),
                       [test](const CompTrObject<IfFeature>& item) { return test(item.obj); });
}

bool IsLayerItem(const IfFeature* item)
{
    return LayerIdOf(item).has_value();
}

bool IsGroupItem(const IfFeature* item)
{
    return GroupIdOf(item).has_value();
}

std::wstring ModuleString(unsigned id)
{
    return ItResId(TResId(id), ResourceModuleHandle(L"workspace3d")).str();
}

} // namespace

namespace LayersUtils {

LayersSelection GetEditGroupObjects(const IfD3Editor& editor)
{
    LayersSelection items;
    const D3EditorGroup* group = editor.GetEditGroup();
    if (!group)
        return items;
    for (std::size_t i = 0; i < group->Count(); ++i) {
        CompTrObject<IfSomething> object;
        group->GetObject(object, i, false);
        IfFeature* feature = QueryInterface<IfFeature>(object.obj);
        if (!feature || !object.component)
            return {};
        const IfWoodenBranch* branch = Branch(feature);
        if (branch && branch->GetKind() >= layerstree::kindLayersFolder &&
            branch->GetKind() <= layerstree::kindFilter) {
            CompTrObject<IfFeature> item(feature, object.component, object.editComponent);
            static_cast<CompTrObjectInfo&>(item) = object;
            items.push_back(item);
        }
    }
    return items;
}

std::vector<unsigned> ExtractLayerIds(const IfFeature* item)
{
    return LayerIdsBreadthFirst({item});
}

std::vector<unsigned> NewLayer3D(const LayersSelection& selection, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info)
        return {};
    const unsigned id = info->CreateLayer();
    AssignDefaultNameAndGroup(selection, &*info, id);
    CommitLayersInfo(*info, component);
    return {id};
}

std::vector<unsigned> NewLayers3D(const LayersSelection& selection, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info)
        return {};
    const std::optional<double> count = hostdialogs::AskNumber(ModuleString(63751), 255, 1, 999);
    if (!count)
        return {};
    const std::vector<unsigned> ids = info->CreateLayers(static_cast<unsigned>(*count));
    for (unsigned id : ids)
        AssignDefaultNameAndGroup(selection, &*info, id);
    CommitLayersInfo(*info, component);
    return ids;
}

std::vector<unsigned> NewLayersGroup3D(const LayersSelection& selection, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info)
        return {};
    std::vector<unsigned> created;
    if (selection.empty()) {
        created.push_back(info->CreateGroup());
    } else if (AllOf(selection, IsLayerItem)) {
        std::vector<const IfWoodenBranch*> parents;
        for (const auto& item : selection)
            if (const IfWoodenBranch* parent = ParentOf(item.obj);
                parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
                parents.push_back(parent);
        unsigned parentGroup = MdLayersGroup::noGroup;
        if (parents.size() == 1)
            if (const std::optional<unsigned> group = GroupIdOf(parents[0]);
                group && info->FindGroup(*group))
                parentGroup = *group;
        const unsigned id = info->CreateGroup(parentGroup);
        if (MdLayersGroup* group = info->FindGroup(id))
            for (const auto& item : selection)
                group->AddLayer(*LayerIdOf(item.obj));
        created.push_back(id);
    } else if (AllOf(selection, IsGroupItem)) {
        for (const auto& item : selection)
            created.push_back(info->CreateGroup(*GroupIdOf(item.obj)));
    }
    CommitLayersInfo(*info, component);
    return created;
}

} // namespace LayersUtils

std::vector<unsigned> CollectLayerIds(const LayersSelection& selection)
{
    std::deque<const IfSomething*> queue;
    for (const auto& item : selection)
        queue.push_back(item.obj);
    return LayerIdsBreadthFirst(std::move(queue));
}

bool IsSuitableForNewGroup(const LayersSelection& selection)
{
    return AllOf(selection, IsLayerItem) || AllOf(selection, IsGroupItem);
}

bool IsSuitableForColors(int activeProcess, const LayersSelection& editGroupItems)
{
    if (activeProcess == layerColorsProcess)
        return true;
    bool any = false;
    for (const auto& item : editGroupItems) {
        const IfWoodenBranch* branch = Branch(item.obj);
        if (branch && branch->GetKind() == layerstree::kindLayersFolder)
            return false;
        any = any || !LayersUtils::ExtractLayerIds(item.obj).empty();
    }
    return any;
}

bool IsSuitableForSetCurrent(const LayersSelection& selection, const IfComponent& component)
{
    const IfLayersInfo* info = PartLayersInfo(component);
    const std::optional<unsigned> id =
        selection.size() == 1 ? LayerIdOf(selection[0].obj) : std::nullopt;
    return id && info && !info->IsCurrent(*id);
}

bool IsSuitableForRenumber(const LayersSelection& selection, const IfComponent& component)
{
    const IfLayersInfo* info = PartLayersInfo(component);
    const std::optional<unsigned> id =
        selection.size() == 1 ? LayerIdOf(selection[0].obj) : std::nullopt;
    const MdLayer3D* layer = id && info ? info->GetLayer(*id) : nullptr;
    return layer && !layer->IsFixed();
}

void AssignDefaultNameAndGroup(const LayersSelection& selection, IfLayersInfo* info, unsigned id)
{
    if (!info)
        return;
    if (std::optional<MdLayerParameters> parameters = info->GetParameters(id)) {
        parameters->name = MakeDefaultLayerName(id);
        info->SetParameters(*parameters);
    }
    std::optional<unsigned> target;
    for (const auto& item : selection)
        if ((target = GroupIdOf(item.obj)))
            break;
    if (!target)
        for (const auto& item : selection)
            if ((target = GroupIdOf(ParentOf(item.obj))))
                break;
    if (target)
        if (MdLayersGroup* group = info->FindGroup(*target))
            group->AddLayer(id);
}

void GetFormatNameLayer(const IfLayersInfo& info, unsigned id, std::wstring& text, bool)
{
    const std::optional<MdLayerParameters> parameters = info.GetParameters(id);
    text = (parameters ? parameters->name : std::wstring()) + L" (" + std::to_wstring(id) + L")";
}
