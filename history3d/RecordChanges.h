#pragma once
// Recording of changes that reach the model on paths the transaction's subscription does not
// see (a feature edited in a sketch mode, features made without a window, product metadata).
// The update functions are called before the change, so that the records keep the state it
// alters; the others after it (AddUndoAddFeatures) or before it (AddSaveDataItem) as said.
// Inside an open transaction the records join its step; outside, they make a step of their
// own. Nothing is recorded while recording is locked (during undo and redo, among others) or
// when the component cannot be found again later; the callers go on with their change.
#include "history3d/Command.h"

#include "basekit/SPtr.h"

#include <memory>
#include <vector>

class IfComponent;
class IfFeature;
struct UndoAddUserInfObjParams;

namespace undoredo {

class IManager;

// The update records of the feature, between an opening and a closing product-metadata record,
// for the caller to add; empty when nothing can be recorded.
std::vector<std::unique_ptr<Command>>
CreateUpdateCommand(IManager& manager, const IfComponent& component, IfFeature& feature);
// Records the update of the feature (the records of CreateUpdateCommand).
void AddUpdateCommand(IManager& manager, const IfComponent& component, IfFeature& feature);
// Records features just added to the component; undo takes them out again. Duplicates are
// removed from the vector in place.
void AddUndoAddFeatures(IManager& manager, const IfComponent& component,
                        std::vector<SPtr<IfFeature>>&& features);

// Records a person's information object just added to the product data of the component's
// document, as the description gives it.
void AddUserInfObjItem(IManager& manager, const IfComponent& component,
                       const UndoAddUserInfObjParams& params);

namespace metadata {
// Records the product metadata of the component's document as it is now, before the caller
// changes it: undo puts it back, redo the metadata as it was when undo began.
void AddSaveDataItem(IManager& manager, const IfComponent& component);
// The same before manual information objects are deleted; after undo and redo, the document's
// references and the instances of the component also take up what was put back.
void AddDeleteManualInfObjsItem(IManager& manager, const IfComponent& component);
} // namespace metadata

} // namespace undoredo
