#include "history3d/Impl/UserDataStorages.h"

#include "diagkit/Assert.h"
#include "filemodel/UserLibDataStorages.h"
#include "geomix/TapeBlob.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/IfVexlorRWModel.h"

#include <cmath>

namespace undoredo::impl {

namespace {

constexpr std::wstring_view collectionsEntry = L"UndoUserDataStorages";
constexpr std::wstring_view storageEntry = L"UndoUserDataStorage";

double ReadKey(reader& in)
{
    double key = 0;
    in >> key;
    return in.good() && !std::isnan(key) ? key : 0;
}

} // namespace

UserLibDataStoragesMng* FindStoragesManager(const CommandLocation& location)
{
    IfComponent* component = ResolveCommandLocation(location);
    D3Document* document = component ? ::GetDocument(*component) : nullptr;
    return document ? QueryInterface<UserLibDataStoragesMng>(document->GetUserLibDataStoragesMng())
                    : nullptr;
}

UserDataStorages::UserDataStorages(const CommandLocation& location,
                                   const IFC_Array<IfUserLibDataStorages>& collections,
                                   bool added)
    : Command(location), m_added(added)
{
    for (std::size_t i = 0; i < collections.Count(); ++i)
        if (IfUserLibDataStorages* collection = collections[i]; collection && collection->Check())
            m_items.emplace_back(
                UndoItem{SPtr<IfUserLibDataStorages>(collection), collection->GetKey()});
    m_states.Save(this);
}

UserDataStorages::~UserDataStorages()
{
    m_states.Erase(this);
}

bool UserDataStorages::Write(IfVexlorRWModel* model)
{
    m_written = false;
    writer* out = ResolveCommandLocation(GetLocation()) && model
                      ? model->GetWritingCatalog().CreateEntry(collectionsEntry)
                      : nullptr;
    if (!out)
        return false;
    out->writeCount(m_items.size());
    for (const std::optional<UndoItem>& item : m_items) {
        out->writeBool(VX_ASSERT_AS(item.has_value(), "(false)"));
        if (!item)
            continue;
        const bool hasContent = !m_added && item->collection;
        out->writeBool(hasContent);
        if (hasContent)
            WriteItemBlob(*out, *item->collection);
        *out << item->key;
    }
    out->writeBool(m_added);
    // Between two runs the collections live only in the store.
    m_items.clear();
    m_written = out->good();
    return m_written;
}

bool UserDataStorages::Read(IfVexlorRWModel* model)
{
    const std::unique_ptr<reader> in = ResolveCommandLocation(GetLocation()) && model
                                           ? model->GetReadingCatalog().OpenEntry(collectionsEntry)
                                           : nullptr;
    if (!in)
        return false;
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    m_items.clear();
    const std::size_t count = in->readCount();
    for (std::size_t i = 0; i < count && in->good(); ++i) {
        if (!in->readBool()) {
            m_items.emplace_back();
            continue;
        }
        UndoItem item;
        if (in->readBool()) {
            SPtr<IfUserLibDataStorages> collection =
                manager ? UserLibDataStoragesMng::CreateCollection() : nullptr;
            if (VX_ASSERT_AS(ReadItemBlob(*in, collection.get()) && collection, "(false)"))
                item.collection = collection;
        }
        item.key = ReadKey(*in);
        m_items.emplace_back(std::move(item));
    }
    m_added = in->readBool();
    return true;
}

bool UserDataStorages::Toggle()
{
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    if (!manager)
        return true;
    if (!m_states.Restore(this))
        return false;
    std::vector<std::pair<SPtr<IfUserLibDataStorages>, SPtr<IfUserLibDataStorages>>> swaps;
    for (std::optional<UndoItem>& item : m_items) {
        if (!item)
            continue;
        SPtr<IfUserLibDataStorages> current(manager->FindCollection(item->key));
        swaps.emplace_back(current, item->collection);
        item->collection = current;
    }
    m_added = !m_added;
    m_states.Save(this);
    if (!m_written) {
        // What could not be stored must stay in the document.
        m_added = !m_added;
        SetEnabled(false);
        return false;
    }
    for (const auto& [current, restored] : swaps) {
        if (current)
            manager->RemoveCollection(*current);
        if (m_added && restored)
            manager->AddCollection(*restored);
    }
    return true;
}

UserDataStorage::UserDataStorage(const CommandLocation& location, IfUserLibDataStorage* storage,
                                 ChangeType changedType)
    : Command(location), m_storage(storage), m_changedType(changedType)
{
    if (const SPtr<IfUserLibDataStorages> collection =
            storage ? storage->GetCollection() : nullptr) {
        m_collectionKey = collection->GetKey();
        m_storageKey = storage->GetKey();
    }
    m_before.Save(this);
}

UserDataStorage::~UserDataStorage()
{
    m_before.Erase(this);
    m_after.Erase(this);
}

bool UserDataStorage::Redo()
{
    m_before.Save(this);
    m_after.Restore(this);
    Apply(m_changedType);
    return true;
}

bool UserDataStorage::Undo()
{
    m_after.Save(this);
    m_before.Restore(this);
    const std::int32_t type = m_changedType;
    Apply(type == ctAdd ? ctRemove : type == ctRemove ? ctAdd : type);
    m_changedType = type;
    return true;
}

IfUserLibDataStorage* UserDataStorage::Live() const
{
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    IfUserLibDataStorages* collection = manager ? manager->FindCollection(m_collectionKey) : nullptr;
    IfUserLibDataStorage* present = collection ? collection->FindStorage(m_storageKey) : nullptr;
    return present ? present : m_storage.get();
}

void UserDataStorage::Apply(std::int32_t type)
{
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    IfUserLibDataStorages* collection = manager ? manager->FindCollection(m_collectionKey) : nullptr;
    IfUserLibDataStorage* storage = Live();
    if (!collection || !storage)
        return;
    if (type == ctAdd) {
        collection->AddStorage(*storage);
    } else if (type == ctRemove) {
        m_storage = SPtr<IfUserLibDataStorage>(storage); // held until it goes back
        collection->RemoveStorage(*storage);
    } else {
        VX_ASSERT_AS(type == ctChange, "(m_changedType == ctChange)");
    }
}

bool UserDataStorage::Write(IfVexlorRWModel* model)
{
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    writer* out = ResolveCommandLocation(GetLocation()) && model
                      ? model->GetWritingCatalog().CreateEntry(storageEntry)
                      : nullptr;
    if (!out)
        return false;
    *out << m_changedType << m_collectionKey << m_storageKey;
    const IfUserLibDataStorages* collection =
        manager ? manager->FindCollection(m_collectionKey) : nullptr;
    IfUserLibDataStorage* storage = Live();
    const bool withContent = storage && collection && collection->GetCondition();
    out->writeBool(withContent);
    if (withContent)
        WriteItemBlob(*out, *storage);
    return out->good();
}

bool UserDataStorage::Read(IfVexlorRWModel* model)
{
    const std::unique_ptr<reader> in = ResolveCommandLocation(GetLocation()) && model
                                           ? model->GetReadingCatalog().OpenEntry(storageEntry)
                                           : nullptr;
    if (!in)
        return false;
    *in >> m_changedType;
    m_collectionKey = ReadKey(*in);
    m_storageKey = ReadKey(*in);
    if (!in->readBool())
        return true;
    UserLibDataStoragesMng* manager = FindStoragesManager(GetLocation());
    const IfUserLibDataStorages* collection =
        manager ? manager->FindCollection(m_collectionKey) : nullptr;
    // Read only into a storage whose collection keeps contents now; otherwise passed over.
    IfUserLibDataStorage* storage = Live();
    ReadItemBlob(*in, storage && collection && collection->GetCondition() ? storage : nullptr);
    return true;
}

} // namespace undoredo::impl
