#pragma once
// Recording of changes of the user data storages of a document (collections added or removed,
// a storage added, removed or changed). The model sends no notification for them, so the code
// that changes them records them itself: after an addition, before a removal or a change,
// while the data it describes is in the document. Inside an open transaction the records join
// its step; outside, they make a step of their own. Nothing is recorded while recording is
// locked or when the component cannot be found again later.
#include "basekit/IFC_Array.h"

class IfComponent;
class IfUserLibDataStorage;
class IfUserLibDataStorages;

namespace undoredo {

class IManager;

// Collections just added (added) or about to be removed: undo takes them out again or puts
// copies of them back, redo the other way; collections whose key cannot find them again are
// left out.
void AddUndoUserAddRemoveUserDataStorages(IManager& manager, const IfComponent& component,
                                          const IFC_Array<IfUserLibDataStorages>& collections,
                                          bool added);
// A storage just added to its collection (added) or about to be removed from it.
void AddUndoUserAddRemoveUserDataStorage(IManager& manager, const IfComponent& component,
                                         IfUserLibDataStorage& storage, bool added);
// A storage whose content is about to change.
void AddSimpleUndoUserDataStorage(IManager& manager, const IfComponent& component,
                                  IfUserLibDataStorage& storage);
// The same between product-metadata records, as one step of three records.
void AddFullUndoUserDataStorage(IManager& manager, const IfComponent& component,
                                IfUserLibDataStorage& storage);

} // namespace undoredo
