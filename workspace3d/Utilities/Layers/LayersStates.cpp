// Deleting layers-tree items and changing the states, numbers and colours of layers.
#include "workspace3d/Utilities/Layers/LayersUtils.h"

#include "modelctl3d/LayersInfo.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfEnableState.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/LayersObjects.h"
#include "textbank/ItResId.h"
#include "uishell/HostDialogs.h"
#include "uishell/SysMessageBox.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/Layers/LayersTreeItems.h"

using namespace layers_utils::detail;

namespace {

constexpr int modeOn = 2;
constexpr int modeOff = 3;

std::wstring ModuleText(TResId id)
{
    return ItResId(id, ResourceModuleHandle(L"workspace3d")).str();
}

bool IsGroupOrFilter(const IfSomething* item)
{
    return GroupIdOf(item) || FilterIdOf(item);
}

// The component and every component below it, depth first.
void CollectComponents(IfComponent& component, std::vector<IfComponent*>& out)
{
    out.push_back(&component);
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i)
        if (IfComponent* sub = component.GetSubComponent(i))
            CollectComponents(*sub, out);
}

// Applies the change to each collected layer that has a record, then hands the states back.
template <class Change>
void SetStates(const LayersSelection& selection, IfComponent& component, Change change)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info)
        return;
    for (unsigned id : CollectLayerIds(selection))
        if (MdLayer3D* layer = info->GetLayer(id))
            change(*layer);
    if (D3Document* document = GetDocument(component))
        controller::RunLocked(controller::layers::UpdateLayersState(*document, *info));
}

} // namespace

namespace LayersUtils {

bool IsSuitableForDelete(const LayersSelection& selection, const IfComponent& component)
{
    const IfLayersInfo* info = PartLayersInfo(component);
    if (selection.empty() || !info)
        return false;
    for (const auto& item : selection) {
        const std::optional<unsigned> id = LayerIdOf(item.obj);
        const MdLayer3D* layer = id && Branch(item.obj) ? info->GetLayer(*id) : nullptr;
        if (layer && !GroupIdOf(ParentOf(item.obj)) &&
            (layer->IsFlag(MdLayer3D::current) || layer->IsFixed()))
            return false;
    }
    for (const auto& item : selection) {
        const std::optional<unsigned> id = LayerIdOf(item.obj);
        if (const MdLayer3D* layer = id ? info->GetLayer(*id) : nullptr) {
            if (layer->IsEditable() && !FilterIdOf(ParentOf(item.obj)))
                return true;
        } else if (IsGroupOrFilter(item.obj)) {
            return true;
        }
    }
    return false;
}

void DeleteLayersTreeItems(IfD3Editor& editor)
{
    if (IfComponent* edit = editor.GetEditComponent(false))
        DeleteLayersItems(GetEditGroupObjects(editor), *edit);
}

void DeleteLayersItems(const LayersSelection& items, IfComponent& edit)
{
    D3Document* document = GetDocument(edit);
    if (items.empty() || !document)
        return;
    IfComponent& root = document->GetModel().GetTopComponent();
    std::optional<IfLayersInfo> info = TakeLayersInfo(root);
    if (!info)
        return;
    std::vector<IfComponent*> components;
    CollectComponents(root, components);

    unsigned refused = 0;
    std::vector<unsigned> doomed;
    for (const auto& item : items) {
        const std::optional<unsigned> id = LayerIdOf(item.obj);
        if (!id)
            continue;
        if (const std::optional<unsigned> group = GroupIdOf(ParentOf(item.obj))) {
            if (MdLayersGroup* found = info->FindGroup(*group)) {
                found->RemoveLayer(*id);
                continue;
            }
        }
        const MdLayer3D* layer = info->GetLayer(*id);
        if (!layer)
            continue;
        unsigned bits = 0;
        for (IfComponent* component : components)
            bits |= CheckLayerDeletion(*layer, component, &*info);
        if (bits)
            refused |= bits;
        else
            doomed.push_back(*id);
    }
    if (refused & layerHoldsDisabled)
        SysMessageBalloon(ModuleText(TResId(std::string_view("IDS_DELETED_LAYER_CONTAIN_DISABLED_OBJECTS"))));
    else if ((refused & layerInOwnDocument) && doomed.empty())
        SysMessageBalloon(ModuleText(TResId(std::string_view("IDS_DELETED_INSERTING_LAYER"))));

    if (!doomed.empty()) {
        std::wstring listed;
        for (unsigned id : doomed) {
            std::wstring name;
            GetFormatNameLayer(*info, id, name, false);
            listed += (listed.empty() ? L"" : L"\n") + name;
        }
        // A refusal keeps the layers, and the groups and filters with them: the user answered
        // for the whole deletion.
        if (!hostdialogs::ConfirmDeletion(listed))
            return;
        for (unsigned id : doomed)
            info->DeleteLayer(id);
    }
    for (const auto& item : items)
        if (const std::optional<unsigned> group = GroupIdOf(item.obj))
            info->DeleteGroup(*group);
    for (const auto& item : items)
        if (const std::optional<unsigned> filter = FilterIdOf(item.obj))
            info->DeleteFilter(*filter);
    // The layers were taken from the document's top part: they go back there.
    CommitLayersInfo(*info, root);
}

void SetVisible(const LayersSelection& selection, int mode, IfComponent& component)
{
    SetStates(selection, component,
              [mode](MdLayer3D& layer) { layer.SetFlag(MdLayer3D::hidden, mode != modeOn); });
}

void SetActivity(const LayersSelection& selection, int mode, IfComponent& component)
{
    SetStates(selection, component,
              [mode](MdLayer3D& layer) { layer.SetFlag(MdLayer3D::background, mode == modeOff); });
}

void SetEditMode(const LayersSelection& selection, int mode, IfComponent& component)
{
    SetStates(selection, component,
              [mode](MdLayer3D& layer) { layer.SetEditable(mode == modeOn); });
}

void SetProjectionMode(const LayersSelection& selection, int mode, IfComponent& component)
{
    SetStates(selection, component,
              [mode](MdLayer3D& layer) { layer.SetProjected(mode == modeOn); });
}

void SetCurrentLayer(unsigned id, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info || !info->SetCurrent(id))
        return;
    if (D3Document* document = GetDocument(component))
        controller::RunLocked(controller::layers::UpdateLayersState(*document, *info));
}

} // namespace LayersUtils

unsigned CheckLayerDeletion(const MdLayer3D& layer, IfComponent* component, IfLayersInfo* info)
{
    unsigned bits = layer.IsEditable() ? 0 : layerNotEditable;
    if (!component)
        return bits;
    // A component inserted from another document: the layer lives on in that document.
    const IfComponent* top = GetTopComp(component);
    const IfLayersInfo* own = GetLayersInfo(*component);
    if (top && component->GetModel() != top->GetModel() && own && own->IsExist(layer.GetId()))
        bits |= layerInOwnDocument;
    for (const CompTrObject<IfSomething>& object : GetLayersObjects(*component, {layer.GetId()})) {
        const IfEnableState* state = QueryInterface<IfEnableState>(object.obj);
        const bool disabled = state && !state->GetState(IfEnableState::queryEnabled);
        const MdLayer3D* record = info ? info->GetLayer(layer.GetId()) : nullptr;
        if (QueryInterface<IfLayered>(object.obj) &&
            (disabled || (record && !record->IsEditable()))) {
            bits |= layerHoldsDisabled;
            break;
        }
    }
    return bits;
}

void ChangeLayerNumber(unsigned id, IfComponent& component)
{
    const IfLayersInfo* info = PartLayersInfo(component);
    if (!info)
        return;
    double initial = id;
    for (;;) {
        const std::optional<double> answer =
            hostdialogs::AskNumber(ModuleText(TResId(63736u)), initial, 0, 2147483647.0);
        if (!answer)
            return;
        const auto number = static_cast<unsigned>(*answer);
        if (number != id && info->IsExist(number)) {
            SysMessageBox(ModuleText(TResId(std::string_view("ST_DUPLICATE_LAYER_NUMBER"))), L"",
                          16, nullptr);
            initial = *answer;
            continue;
        }
        if (number != id)
            controller::RunLocked(controller::layers::ChangeLayerId(component, id, number));
        return;
    }
}

void SetLayersColor(const LayersSelection& selection, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    const std::vector<unsigned> ids = CollectLayerIds(selection);
    if (!info || ids.empty())
        return;
    const MdLayer3D* first = info->GetLayer(ids[0]);
    const std::optional<std::uint32_t> color = hostdialogs::SelectColor(first ? first->GetColor() : 0);
    if (!color)
        return;
    for (unsigned id : ids)
        if (MdLayer3D* layer = info->GetLayer(id))
            layer->SetColor(*color);
    if (D3Document* document = GetDocument(component))
        controller::RunLocked(controller::layers::UpdateLayersState(*document, *info));
}

void CopyTopComponentLayers(IfComponent* component)
{
    IfComponent* top = component ? GetTopComp(component) : nullptr;
    if (!top || top == component)
        return;
    std::optional<IfLayersInfo> info = TakeLayersInfo(*component);
    const std::optional<IfLayersInfo> topInfo = TakeLayersInfo(*top);
    if (!info || !topInfo)
        return;
    for (const auto& [id, layer] : topInfo->GetLayers()) {
        MdLayer3D copy = layer;
        copy.SetFlag(MdLayer3D::hidden, false);
        info->AddLayer(copy);
    }
    CommitLayersInfo(*info, *component);
}

void ConvertFiltersToGroups(const LayersSelection& selection, IfComponent& component)
{
    std::optional<IfLayersInfo> info = TakeLayersInfo(component);
    if (!info)
        return;
    for (const auto& item : selection) {
        const std::optional<unsigned> filter = FilterIdOf(item.obj);
        if (!filter || !info->FindFilter(*filter))
            continue;
        if (MdLayersGroup* group = info->FindGroup(info->CreateGroup()))
            for (unsigned id : LayersUtils::ExtractLayerIds(item.obj))
                group->AddLayer(id);
        info->DeleteFilter(*filter);
    }
    CommitLayersInfo(*info, component);
}
