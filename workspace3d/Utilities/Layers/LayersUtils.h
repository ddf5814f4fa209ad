#pragma once
// The layer commands of the layers tree: reading the selected items, collecting layer ids,
// creating layers and groups (LayersUtils.cpp), deleting items and changing layer states
// (LayersStates.cpp). Every change is made on a copy of the document's layers information and
// handed back through the layers controller as one notified (undoable) change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/LayersInfo.h"

class IfComponent;
class IfD3Editor;

using LayersSelection = std::vector<CompTrObject<IfFeature>>;

namespace LayersUtils {

// The layers-tree items (kinds 32-35) of the editor's edit group, in its order; empty as soon
// as one object of the group is no feature or has no component.
LayersSelection GetEditGroupObjects(const IfD3Editor& editor);
// The layer ids under the item, each once, breadth first.
std::vector<unsigned> ExtractLayerIds(const IfFeature* item);

std::vector<unsigned> NewLayer3D(const LayersSelection& selection, IfComponent& component);
// Asks how many layers to make.
std::vector<unsigned> NewLayers3D(const LayersSelection& selection, IfComponent& component);
std::vector<unsigned> NewLayersGroup3D(const LayersSelection& selection, IfComponent& component);

bool IsSuitableForDelete(const LayersSelection& selection, const IfComponent& component);
void DeleteLayersTreeItems(IfD3Editor& editor);
// The same for the given items in the edit component: a layer shown inside a group is taken out
// of the group; other layers are deleted when no component refuses (CheckLayerDeletion) and the
// user confirms; then the selected groups and filters are deleted. A refused confirmation keeps
// everything.
void DeleteLayersItems(const LayersSelection& items, IfComponent& edit);
// Mode 2 shows, enables or projects; 3 the opposite (SetVisible: any other value hides,
// SetActivity: any other value makes active).
void SetVisible(const LayersSelection& selection, int mode, IfComponent& component);
void SetActivity(const LayersSelection& selection, int mode, IfComponent& component);
void SetEditMode(const LayersSelection& selection, int mode, IfComponent& component);
void SetProjectionMode(const LayersSelection& selection, int mode, IfComponent& component);
void SetCurrentLayer(unsigned id, IfComponent& component);

} // namespace LayersUtils

// The layer ids under all the items, each once, breadth first in order of first encounter.
std::vector<unsigned> CollectLayerIds(const LayersSelection& selection);

// Enabling conditions of the layer commands.
bool IsSuitableForNewGroup(const LayersSelection& selection);
// True while the layer colours command (process 10427) runs, else when an edit-group item holds
// layers and none is the folder of layers.
inline constexpr int layerColorsProcess = 10427;
bool IsSuitableForColors(int activeProcess, const LayersSelection& editGroupItems);
bool IsSuitableForSetCurrent(const LayersSelection& selection, const IfComponent& component);
bool IsSuitableForRenumber(const LayersSelection& selection, const IfComponent& component);

// Names the new layer by default and puts it into the group the selection points at (the first
// selected group, else the group of the first selected item inside one).
void AssignDefaultNameAndGroup(const LayersSelection& selection, IfLayersInfo* info, unsigned id);
// "<name> (<id>)"; an unnamed or missing layer gives " (<id>)".
void GetFormatNameLayer(const IfLayersInfo& info, unsigned id, std::wstring& text, bool flag);

// Deletion check bits of a layer in a component.
inline constexpr unsigned layerHoldsDisabled = 0x1;
inline constexpr unsigned layerNotEditable = 0x2;
inline constexpr unsigned layerInOwnDocument = 0x4;
unsigned CheckLayerDeletion(const MdLayer3D& layer, IfComponent* component, IfLayersInfo* info);

// Asks for a new number for the layer and renumbers it.
void ChangeLayerNumber(unsigned id, IfComponent& component);
// Asks for a colour and gives it to the selected layers.
void SetLayersColor(const LayersSelection& selection, IfComponent& component);
// Copies the top component's layers, shown, into the component's document.
void CopyTopComponentLayers(IfComponent* component);
// Replaces each selected filter by a top-level group of its layers.
void ConvertFiltersToGroups(const LayersSelection& selection, IfComponent& component);

namespace layers_utils::detail {
// The component's layers information; null without a part.
const IfLayersInfo* PartLayersInfo(const IfComponent& component);
// The same as a copy to edit; none without a part.
std::optional<IfLayersInfo> TakeLayersInfo(const IfComponent& component);
// Hands the edited layers back as one change.
void CommitLayersInfo(const IfLayersInfo& info, IfComponent& component);
} // namespace layers_utils::detail
