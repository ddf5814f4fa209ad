#pragma once
// Undo of user data storages. UserDataStorages: whole collections added or removed; each run
// removes the collections present under the recorded keys and, when the run adds, puts back
// copies read from the store, keeping the contents of those it removes for the next run.
// UserDataStorage: one storage added to, removed from or changed in its collection; its state
// before and after the change is kept in two stores. The storage is found again by its key in
// its collection, so a collection put back as a copy still gets its storage's content; a
// storage out of its collection is held by the record until it goes back.
//
// Both find the storages manager through their component's document and do nothing when it
// is gone. Contents are written as counted runs of bytes, each with a presence flag, so a
// collection or storage that cannot be made again is passed over without disturbing the rest.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"

#include "basekit/IFC_Array.h"
#include "basekit/SPtr.h"

#include <cstdint>
#include <optional>
#include <vector>

class IfUserLibDataStorage;
class IfUserLibDataStorages;
class UserLibDataStoragesMng;

namespace undoredo::impl {

class UserDataStorages final : public Command
{
public:
    UserDataStorages(const CommandLocation& location,
                     const IFC_Array<IfUserLibDataStorages>& collections, bool added);
    ~UserDataStorages() override;

    bool Redo() override { return Toggle(); }
    bool Undo() override { return Toggle(); }
    bool Read(IfVexlorRWModel* model) override;
    bool Write(IfVexlorRWModel* model) override;

private:
    struct UndoItem
    {
        SPtr<IfUserLibDataStorages> collection;
        double key = 0;
    };

    bool Toggle();

    FeatureHash m_states;
    std::vector<std::optional<UndoItem>> m_items; // an empty slot: an entry that was absent
    bool m_added;
    bool m_written = false;
};

class UserDataStorage final : public Command
{
public:
    enum ChangeType : std::int32_t { ctAdd = 0, ctRemove = 1, ctChange = 2 };

    UserDataStorage(const CommandLocation& location, IfUserLibDataStorage* storage,
                    ChangeType changedType);
    ~UserDataStorage() override;

    bool Redo() override;
    bool Undo() override;
    bool Read(IfVexlorRWModel* model) override;
    bool Write(IfVexlorRWModel* model) override;

private:
    // The storage the record is about as the document holds it now: the one of its key in its
    // collection (undo of a removed collection puts a copy there), else the one held here.
    IfUserLibDataStorage* Live() const;
    void Apply(std::int32_t type);

    FeatureHash m_before;
    FeatureHash m_after;
    SPtr<IfUserLibDataStorage> m_storage;
    std::int32_t m_changedType;
    double m_collectionKey = 0;
    double m_storageKey = 0;
};

// The storages manager of the document that holds the location's component, or null.
UserLibDataStoragesMng* FindStoragesManager(const CommandLocation& location);

} // namespace undoredo::impl
