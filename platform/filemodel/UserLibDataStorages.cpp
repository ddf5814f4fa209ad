#include "filemodel/UserLibDataStorages.h"

#include <algorithm>
#include <cmath>

#include "geomix/Reader.h"
#include "geomix/TapeBlob.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "partmodel3d/IfRefObject.h"

namespace {

template <class T>
void* Answer(const T* self, unsigned id, unsigned own)
{
    return id == own || id == 0 ? const_cast<IfSomething*>(static_cast<const IfSomething*>(self))
                                : nullptr;
}

double ReadKey(reader& in)
{
    double key = 0;
    in >> key;
    return key;
}

} // namespace

bool IsStorageKey(double key)
{
    return std::isfinite(key) && key != 0;
}

std::optional<StorageAttachment> StorageAttachment::Of(const CompTrObject<IfSomething>& object)
{
    const IfRefObject* named = QueryInterface<IfRefObject>(object.obj);
    if (!named || !object.component || named->GetId().IsEmpty())
        return std::nullopt;
    return StorageAttachment{object.component->GetComponentPath(), named->GetId(),
                             named->GetObjType()};
}

void* IfUserLibDataStorage::QueryInterfaceCast(unsigned id) const
{
    return Answer(this, id, InterfaceId);
}

SPtr<IfUserLibDataStorages> IfUserLibDataStorage::GetCollection() const
{
    return SPtr<IfUserLibDataStorages>(m_collection);
}

void IfUserLibDataStorage::Write(writer& out) const
{
    out << m_key << m_collectionKey << m_attachment.has_value();
    if (m_attachment)
        out << static_cast<const MbPath&>(m_attachment->path) << m_attachment->name
            << m_attachment->type;
    WriteBlob(out, m_content);
}

bool IfUserLibDataStorage::Read(reader& in)
{
    const double key = ReadKey(in);
    const double collectionKey = ReadKey(in);
    std::optional<StorageAttachment> attachment;
    if (in.readBool()) {
        attachment.emplace();
        in >> static_cast<MbPath&>(attachment->path) >> attachment->name >> attachment->type;
    }
    std::optional<std::vector<std::byte>> content = ReadBlob(in);
    if (!content || !in.good() || !IsStorageKey(key))
        return false;
    m_key = key;
    m_collectionKey = collectionKey;
    m_attachment = std::move(attachment);
    m_content = std::move(*content);
    return true;
}

IfUserLibDataStorages::~IfUserLibDataStorages()
{
    for (const SPtr<IfUserLibDataStorage>& storage : m_storages)
        storage->m_collection = nullptr;
}

void* IfUserLibDataStorages::QueryInterfaceCast(unsigned id) const
{
    return id == 0 ? const_cast<IfSomething*>(static_cast<const IfSomething*>(this)) : nullptr;
}

SPtr<IfSomething> IfUserLibDataStorages::Check()
{
    return IsStorageKey(m_key) ? SPtr<IfSomething>(this) : SPtr<IfSomething>();
}

IfUserLibDataStorage* IfUserLibDataStorages::FindStorage(double key) const
{
    for (const SPtr<IfUserLibDataStorage>& storage : m_storages)
        if (storage->GetKey() == key)
            return storage.get();
    return nullptr;
}

bool IfUserLibDataStorages::AddStorage(IfUserLibDataStorage& storage)
{
    if (storage.m_collection || !IsStorageKey(storage.GetKey()) || FindStorage(storage.GetKey()))
        return false;
    storage.m_collection = this;
    storage.m_collectionKey = m_key;
    m_storages.emplace_back(&storage);
    return true;
}

bool IfUserLibDataStorages::RemoveStorage(IfUserLibDataStorage& storage)
{
    const auto found = std::find_if(m_storages.begin(), m_storages.end(),
                                    [&storage](const auto& held) { return held.get() == &storage; });
    if (found == m_storages.end())
        return false;
    storage.m_collection = nullptr;
    m_storages.erase(found);
    return true;
}

void IfUserLibDataStorages::Write(writer& out) const
{
    out << m_key << m_condition;
    out.writeCount(m_storages.size());
    for (const SPtr<IfUserLibDataStorage>& storage : m_storages)
        WriteItemBlob(out, *storage);
}

bool IfUserLibDataStorages::Read(reader& in)
{
    const double key = ReadKey(in);
    const bool condition = in.readBool();
    const std::size_t count = in.readCount(8);
    UserLibDataStorageList storages;
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
        if (ReadItemBlob(in, storage.get()))
            storages.push_back(storage);
    }
    if (!in.good())
        return false;
    for (const SPtr<IfUserLibDataStorage>& held : m_storages)
        held->m_collection = nullptr;
    m_storages.clear();
    m_key = key;
    m_condition = condition;
    for (const SPtr<IfUserLibDataStorage>& storage : storages)
        AddStorage(*storage);
    return true;
}

void* UserLibDataStoragesMng::QueryInterfaceCast(unsigned id) const
{
    return Answer(this, id, InterfaceId);
}

IfUserLibDataStorages* UserLibDataStoragesMng::FindCollection(double key) const
{
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second;
}

bool UserLibDataStoragesMng::AddCollection(IfUserLibDataStorages& collection)
{
    if (!IsStorageKey(collection.GetKey()) || !m_byKey.emplace(collection.GetKey(), &collection).second)
        return false;
    m_collections.emplace_back(&collection);
    return true;
}

bool UserLibDataStoragesMng::RemoveCollection(IfUserLibDataStorages& collection)
{
    const auto found =
        std::find_if(m_collections.begin(), m_collections.end(),
                     [&collection](const auto& held) { return held.get() == &collection; });
    if (found == m_collections.end())
        return false;
    m_byKey.erase(collection.GetKey());
    m_collections.erase(found);
    return true;
}

SPtr<IfUserLibDataStorages> UserLibDataStoragesMng::CreateCollection()
{
    return SPtr<IfUserLibDataStorages>(new IfUserLibDataStorages);
}

SPtr<IfUserLibDataStorage> UserLibDataStoragesMng::CreateStorage()
{
    return SPtr<IfUserLibDataStorage>(new IfUserLibDataStorage);
}

IfUserLibDataStorage* UserLibDataStoragesMng::FindStorage(double key) const
{
    for (const SPtr<IfUserLibDataStorages>& collection : m_collections)
        if (IfUserLibDataStorage* found = collection->FindStorage(key))
            return found;
    return nullptr;
}

bool UserLibDataStoragesMng::AddStorage(IfUserLibDataStorage& storage)
{
    IfUserLibDataStorages* collection = FindCollection(storage.GetCollectionKey());
    return collection && collection->AddStorage(storage);
}

bool UserLibDataStoragesMng::RemoveStorage(IfUserLibDataStorage& storage)
{
    const SPtr<IfUserLibDataStorages> collection = storage.GetCollection();
    return collection && collection->RemoveStorage(storage);
}

IfUserLibDataStorage*
UserLibDataStoragesMng::GetStorageOf(const CompTrObject<IfSomething>& object) const
{
    const std::optional<StorageAttachment> attachment = StorageAttachment::Of(object);
    if (!attachment)
        return nullptr;
    for (const SPtr<IfUserLibDataStorages>& collection : m_collections)
        for (const SPtr<IfUserLibDataStorage>& storage : collection->GetStorages())
            if (storage->GetAttachment() == attachment)
                return storage.get();
    return nullptr;
}

bool UserLibDataStoragesMng::Attach(IfUserLibDataStorage& storage,
                                    const CompTrObject<IfSomething>& object)
{
    std::optional<StorageAttachment> attachment = StorageAttachment::Of(object);
    if (!attachment)
        return false;
    storage.SetAttachment(std::move(attachment));
    return true;
}

void UserLibDataStoragesMng::Write(writer& out) const
{
    out.writeCount(m_collections.size());
    for (const SPtr<IfUserLibDataStorages>& collection : m_collections)
        WriteItemBlob(out, *collection);
}

bool UserLibDataStoragesMng::Read(reader& in)
{
    const std::size_t count = in.readCount(8);
    std::vector<SPtr<IfUserLibDataStorages>> read;
    for (std::size_t i = 0; i < count; ++i) {
        SPtr<IfUserLibDataStorages> collection = CreateCollection();
        if (!ReadItemBlob(in, collection.get()) || !IsStorageKey(collection->GetKey()))
            return false;
        for (const SPtr<IfUserLibDataStorages>& other : read)
            if (other->GetKey() == collection->GetKey())
                return false;
        read.push_back(collection);
    }
    if (!in.good())
        return false;
    m_collections = std::move(read);
    m_byKey.clear();
    for (const SPtr<IfUserLibDataStorages>& collection : m_collections)
        m_byKey.emplace(collection->GetKey(), collection.get());
    return true;
}
