// User data storages that the automation interface changes and records itself, and those that
// go and come back with the objects they are attached to.
#include "PartUndoFixture.h"

#include "history3d/Impl/ObjectStorages.h"
#include "history3d/UserDataStorageUndo.h"

#include "filemodel/UserLibDataStorages.h"
#include "geomix/Reader.h"
#include "geomix/TapeBlob.h"
#include "geomix/Writer.h"
#include "testkit/AssertReports.h"

namespace undoredo::tests {
namespace {

std::vector<std::byte> Bytes(std::initializer_list<int> values)
{
    std::vector<std::byte> bytes;
    for (int value : values)
        bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

// The manager's collections with their storages, as text.
std::wstring Dump(const UserLibDataStoragesMng& storages)
{
    std::wstring out;
    for (const SPtr<IfUserLibDataStorages>& collection : storages.GetCollections()) {
        out += L"collection " + std::to_wstring(collection->GetKey()) + L"\n";
        for (const SPtr<IfUserLibDataStorage>& storage : collection->GetStorages()) {
            out += L"  storage " + std::to_wstring(storage->GetKey()) + L" [";
            for (std::byte b : storage->GetContent())
                out += std::to_wstring(static_cast<int>(b)) + L" ";
            out += L"]";
            if (const auto& attachment = storage->GetAttachment())
                out += L" on " + attachment->name.ToString();
            out += L"\n";
        }
    }
    return out;
}

class StorageUndo : public PartUndoTest
{
protected:
    UserLibDataStoragesMng& Storages() { return *document->GetUserLibDataStoragesMng(); }

    SPtr<IfUserLibDataStorages> NewCollection(double key)
    {
        SPtr<IfUserLibDataStorages> collection = UserLibDataStoragesMng::CreateCollection();
        collection->SetKey(key);
        return collection;
    }
    SPtr<IfUserLibDataStorage> NewStorage(double key, std::initializer_list<int> content)
    {
        SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
        storage->SetKey(key);
        storage->SetContent(Bytes(content));
        return storage;
    }
    // Two collections with a storage each, added and recorded as one step.
    void AddTwoCollections()
    {
        IFC_Array<IfUserLibDataStorages> added;
        for (double key : {1.5, 2.5}) {
            SPtr<IfUserLibDataStorages> collection = NewCollection(key);
            collection->AddStorage(*NewStorage(key * 10, {int(key), 7}));
            Storages().AddCollection(*collection);
            added.Add(collection.get());
        }
        AddUndoUserAddRemoveUserDataStorages(*manager, top, added, true);
    }
};

TEST_F(StorageUndo, AddedCollectionsGoAndComeBackAsEqualCopies)
{
    AddTwoCollections();
    const std::wstring added = Dump(Storages());
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), L"");
    manager->Redo();
    EXPECT_EQ(Dump(Storages()), added);
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), L"");
    manager->Redo();
    EXPECT_EQ(Dump(Storages()), added);
}

TEST_F(StorageUndo, RemovedCollectionsComeBackWithTheirContents)
{
    AddTwoCollections();
    IFC_Array<IfUserLibDataStorages> removed;
    removed.Add(Storages().FindCollection(2.5));
    const std::wstring before = Dump(Storages());
    AddUndoUserAddRemoveUserDataStorages(*manager, top, removed, false);
    Storages().RemoveCollection(*Storages().FindCollection(2.5));
    removed.Flush();
    const std::wstring after = Dump(Storages());
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), before);
    manager->Redo();
    EXPECT_EQ(Dump(Storages()), after);
}

TEST_F(StorageUndo, AStorageChangeAddAndRemoveAreUndone)
{
    SPtr<IfUserLibDataStorages> collection = NewCollection(1);
    Storages().AddCollection(*collection);
    SPtr<IfUserLibDataStorage> storage = NewStorage(4, {1});
    collection->AddStorage(*storage);
    AddUndoUserAddRemoveUserDataStorage(*manager, top, *storage, true);
    const std::wstring added = Dump(Storages());

    AddSimpleUndoUserDataStorage(*manager, top, *storage);
    storage->SetContent(Bytes({2, 2}));
    const std::wstring changed = Dump(Storages());

    AddUndoUserAddRemoveUserDataStorage(*manager, top, *storage, false);
    collection->RemoveStorage(*storage);
    const std::wstring removed = Dump(Storages());

    manager->Undo();
    EXPECT_EQ(Dump(Storages()), changed);
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), added);
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), L"collection 1.000000\n");
    for (const std::wstring* state : {&added, &changed, &removed}) {
        manager->Redo();
        EXPECT_EQ(Dump(Storages()), *state);
    }
}

TEST_F(StorageUndo, AContentNoLongerKeptIsNotReadIntoTheStorage)
{
    SPtr<IfUserLibDataStorages> collection = NewCollection(1);
    Storages().AddCollection(*collection);
    SPtr<IfUserLibDataStorage> storage = NewStorage(4, {1});
    collection->AddStorage(*storage);
    AddSimpleUndoUserDataStorage(*manager, top, *storage);
    storage->SetContent(Bytes({2}));
    collection->SetCondition(false);
    manager->Undo();
    EXPECT_EQ(storage->GetContent(), Bytes({2}));
}

TEST_F(StorageUndo, TheFullVariantTakesTheProductDataBackInTheSameStep)
{
    SPtr<IfUserLibDataStorages> collection = NewCollection(1);
    Storages().AddCollection(*collection);
    SPtr<IfUserLibDataStorage> storage = NewStorage(4, {1});
    collection->AddStorage(*storage);
    const IfMetaProductData data = document->GetProductData();

    AddFullUndoUserDataStorage(*manager, top, *storage);
    storage->SetContent(Bytes({9}));
    document->GetProductData().Create(77, ProductInfObj::userKind);
    manager->Undo();
    EXPECT_EQ(storage->GetContent(), Bytes({1}));
    EXPECT_EQ(document->GetProductData(), data);
    EXPECT_FALSE(manager->CanUndoRedo(true)) << "one step";
}

TEST_F(StorageUndo, OnlyTheRemovedObjectThatCarriedAStorageGetsItBack)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(3);
    SPtr<IfUserLibDataStorages> collection = NewCollection(1);
    Storages().AddCollection(*collection);
    SPtr<IfUserLibDataStorage> storage = NewStorage(5, {3});
    collection->AddStorage(*storage);
    ASSERT_TRUE(Storages().Attach(
        *storage, CompTrObject<IfSomething>(static_cast<IfFeature*>(probes[1].get()), &top)));
    const std::wstring attached = Dump(Storages());

    Change(controller::feature::Delete(top, {probes[0].get(), probes[1].get(), probes[2].get()},
                                       {}, false, true, false));
    EXPECT_EQ(Dump(Storages()), L"collection 1.000000\n") << "gone with its object";
    manager->Undo();
    EXPECT_EQ(Dump(Storages()), attached);
    EXPECT_EQ(Storages().GetStorageOf(CompTrObject<IfSomething>(
                  static_cast<IfFeature*>(probes[1].get()), &top))
                  ->GetKey(),
              5);
    manager->Redo();
    EXPECT_EQ(Dump(Storages()), L"collection 1.000000\n");
}

TEST_F(StorageUndo, AStorageThatDoesNotReadLeavesTheNextOnesReadable)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(3);
    SPtr<IfUserLibDataStorages> collection = NewCollection(1);
    Storages().AddCollection(*collection);
    writer out;
    out.writeBool(true);
    WriteBlob(out, Bytes({1, 2, 3})); // not a storage
    out.writeBool(false);
    out.writeBool(true);
    writer good;
    SPtr<IfUserLibDataStorage> written = NewStorage(6, {4});
    written->SetCollectionKey(1);
    written->Write(good);
    WriteBlob(out, good.Bytes());

    RPArray<IfSomething> objects;
    for (const SPtr<PartObject>& probe : probes)
        objects.Add(static_cast<IfFeature*>(probe.get()));
    testkit::AssertReports reports;
    reader in(out.Bytes());
    impl::ReadObjectStorages(in, document.get(), top, objects);
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(reports.Count(), 1u);
    ASSERT_EQ(collection->GetStorages().size(), 1u);
    EXPECT_EQ(Storages().GetStorageOf(CompTrObject<IfSomething>(
                  static_cast<IfFeature*>(probes[2].get()), &top)),
              collection->GetStorages()[0].get());
}

} // namespace
} // namespace undoredo::tests

namespace undoredo::tests {
namespace {

TEST_F(StorageUndo, AStorageChangeFollowsItsCollectionPutBackAsACopy)
{
    AddTwoCollections();
    IfUserLibDataStorage& storage = *Storages().FindStorage(15);
    AddSimpleUndoUserDataStorage(*manager, top, storage);
    storage.SetContent(Bytes({8}));
    IFC_Array<IfUserLibDataStorages> removed;
    removed.Add(Storages().FindCollection(1.5));
    AddUndoUserAddRemoveUserDataStorages(*manager, top, removed, false);
    Storages().RemoveCollection(*Storages().FindCollection(1.5));
    removed.Flush();
    const std::wstring end = Dump(Storages());

    manager->Undo();
    manager->Undo();
    EXPECT_EQ(Storages().FindStorage(15)->GetContent(), Bytes({1, 7}))
        << "the content goes back into the copy the document holds";
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(Dump(Storages()), end);
}

} // namespace
} // namespace undoredo::tests
