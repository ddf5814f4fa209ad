#pragma once
// Controller operations on the layers information of a document (partmodel3d/LayersInfo.h).
// Each returns a ModelAction (ModelAction.h); running it notifies D3NotifyUpdateLayersInfo
// (and D3NotifyChangeLayer when objects change layer), changes the model and answers 1, or
// answers 0 and changes nothing.
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/LayersInfo.h"

class D3Document;
class IfComponent;

namespace controller::layers {

// Puts a copy of `info` in place of the layers of the component's document. With
// `releaseObjects`, the objects of the component's part that lie on a layer the document had and
// `info` no longer has are taken off it (to no layer) in the same change.
ModelActionPtr UpdateLayersInfo(const IfLayersInfo& info, IfComponent& component,
                                bool releaseObjects);
// Puts the states of `info` (the records, groups, filters and current layer) in place of the
// document's layers.
ModelActionPtr UpdateLayersState(D3Document& document, const IfLayersInfo& info);
// Renumbers a layer and moves the objects of the component's part on it to the new number.
// Refused when the layer does not exist or the new number is taken.
ModelActionPtr ChangeLayerId(IfComponent& component, unsigned id, unsigned newId);

} // namespace controller::layers
