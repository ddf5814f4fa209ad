#pragma once
// The data that applications and libraries keep in a document: collections of user data
// storages (IfUserLibDataStorages), each a double key and its storages, and the storages
// themselves (IfUserLibDataStorage): a double key, the key of their collection, their content
// as bytes, and optionally the model object they belong to (by component path, name and type).
// The document's manager (UserLibDataStoragesMng, interface 2902) holds the collections.
//
// Keys are finite numbers other than 0; a NaN, infinite or 0 key is refused. Collections and
// storages are counted; a collection holds its storages, a storage knows its collection while
// it is in one. Used on the UI thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/ComponentPath.h"
#include "geomix/MbName.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/InterfaceIds.h"

class IfUserLibDataStorages;
class reader;
class writer;

// The model object a storage belongs to: its component's path from the top component, its
// name and its object type.
struct StorageAttachment
{
    ComponentPath path;
    MbName name;
    std::uint32_t type = 0;

    bool operator==(const StorageAttachment& other) const = default;
    // The attachment of a named model object seen through a component; none for another.
    static std::optional<StorageAttachment> Of(const CompTrObject<IfSomething>& object);
};

bool IsStorageKey(double key);

class IfUserLibDataStorage final : public IfSomething, public RcBaseSafe
{
public:
    static constexpr unsigned InterfaceId = iid::IfUserLibDataStorage;

    void* QueryInterfaceCast(unsigned id) const override;

    double GetKey() const { return m_key; }
    void SetKey(double key) { m_key = key; }
    // The key of the collection it is added to.
    double GetCollectionKey() const { return m_collectionKey; }
    void SetCollectionKey(double key) { m_collectionKey = key; }
    // The collection holding it now, or null.
    SPtr<IfUserLibDataStorages> GetCollection() const;

    const std::vector<std::byte>& GetContent() const { return m_content; }
    void SetContent(std::vector<std::byte> content) { m_content = std::move(content); }
    const std::optional<StorageAttachment>& GetAttachment() const { return m_attachment; }
    void SetAttachment(std::optional<StorageAttachment> attachment)
    {
        m_attachment = std::move(attachment);
    }

    // The keys, the attachment and the content.
    void Write(writer& out) const;
    // Replaces them only when everything reads (the collection it is in stays).
    bool Read(reader& in);

private:
    friend class IfUserLibDataStorages;

    double m_key = 0;
    double m_collectionKey = 0;
    std::vector<std::byte> m_content;
    std::optional<StorageAttachment> m_attachment;
    IfUserLibDataStorages* m_collection = nullptr;
};

using UserLibDataStorageList = std::vector<SPtr<IfUserLibDataStorage>>;

class IfUserLibDataStorages final : public IfSomething, public RcBaseSafe
{
public:
    ~IfUserLibDataStorages() override;

    void* QueryInterfaceCast(unsigned id) const override;

    double GetKey() const { return m_key; }
    // Before the collection is added to a manager: the manager finds it by the key it had then.
    void SetKey(double key) { m_key = key; }

    // The check query: the collection itself while its key can find it again (IsStorageKey),
    // else null.
    SPtr<IfSomething> Check();
    // The condition query: whether the contents of its storages are to be kept when a storage
    // changes (undo keeps them only then). Set by the application that owns the collection;
    // true at first.
    bool GetCondition() const { return m_condition; }
    void SetCondition(bool condition) { m_condition = condition; }

    const UserLibDataStorageList& GetStorages() const { return m_storages; }
    IfUserLibDataStorage* FindStorage(double key) const;
    // Refused for a storage in a collection, a bad key or one in use here; the storage takes
    // the collection's key.
    bool AddStorage(IfUserLibDataStorage& storage);
    bool RemoveStorage(IfUserLibDataStorage& storage);

    // The key, the condition and the storages, each as a counted run of bytes, so that a
    // storage that does not read is passed over.
    void Write(writer& out) const;
    // Replaces the key, the condition and the storages; false, with nothing replaced, when the
    // collection itself does not read; storages that do not read are left out.
    bool Read(reader& in);

private:
    double m_key = 0;
    bool m_condition = true;
    UserLibDataStorageList m_storages;
};

class UserLibDataStoragesMng final : public IfSomething, public RcBaseSafe
{
public:
    static constexpr unsigned InterfaceId = iid::IfUserLibDataStoragesMng;

    void* QueryInterfaceCast(unsigned id) const override;

    const std::vector<SPtr<IfUserLibDataStorages>>& GetCollections() const { return m_collections; }
    IfUserLibDataStorages* FindCollection(double key) const;
    // Refused for a bad key or one in use.
    bool AddCollection(IfUserLibDataStorages& collection);
    bool RemoveCollection(IfUserLibDataStorages& collection);
    // New, empty, in no manager.
    static SPtr<IfUserLibDataStorages> CreateCollection();
    static SPtr<IfUserLibDataStorage> CreateStorage();

    IfUserLibDataStorage* FindStorage(double key) const;
    // Adds the storage to the collection of its collection key; false when there is none.
    bool AddStorage(IfUserLibDataStorage& storage);
    bool RemoveStorage(IfUserLibDataStorage& storage);
    // The storage attached to the object, or null.
    IfUserLibDataStorage* GetStorageOf(const CompTrObject<IfSomething>& object) const;
    // Attaches the storage to the object; false for an object that cannot carry one.
    bool Attach(IfUserLibDataStorage& storage, const CompTrObject<IfSomething>& object);

    // All collections, each as a counted run of bytes.
    void Write(writer& out) const;
    // Replaces all collections only when everything reads.
    bool Read(reader& in);

private:
    // In the order added, and by key.
    std::vector<SPtr<IfUserLibDataStorages>> m_collections;
    std::unordered_map<double, IfUserLibDataStorages*> m_byKey;
};
