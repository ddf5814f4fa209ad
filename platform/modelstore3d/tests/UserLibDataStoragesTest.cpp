#include "filemodel/UserLibDataStorages.h"

#include "geomix/Reader.h"
#include "geomix/Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

SPtr<IfUserLibDataStorages> Collection(double key)
{
    SPtr<IfUserLibDataStorages> collection = UserLibDataStoragesMng::CreateCollection();
    collection->SetKey(key);
    return collection;
}

SPtr<IfUserLibDataStorage> Storage(double key)
{
    SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
    storage->SetKey(key);
    storage->SetContent({std::byte{1}, std::byte{2}});
    return storage;
}

TEST(UserLibDataStorages, KeysMustBeUsableAndUnique)
{
    UserLibDataStoragesMng manager;
    for (double bad : {0.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(manager.AddCollection(*Collection(bad)));
        EXPECT_FALSE(Collection(1)->AddStorage(*Storage(bad)));
        EXPECT_FALSE(Collection(bad)->Check());
    }
    const SPtr<IfUserLibDataStorages> held = Collection(1);
    EXPECT_TRUE(manager.AddCollection(*held));
    EXPECT_FALSE(manager.AddCollection(*Collection(1)));
    EXPECT_EQ(held->Check().get(), static_cast<IfSomething*>(held.get()));

    const SPtr<IfUserLibDataStorage> storage = Storage(2);
    EXPECT_TRUE(held->AddStorage(*storage));
    EXPECT_FALSE(Collection(3)->AddStorage(*storage)) << "in a collection already";
    EXPECT_EQ(storage->GetCollection().get(), held.get());
    EXPECT_EQ(manager.FindStorage(2), storage.get());
    EXPECT_TRUE(manager.RemoveStorage(*storage));
    EXPECT_EQ(storage->GetCollection().get(), nullptr);
}

TEST(UserLibDataStorages, TheManagerRoundTripsAndADamagedTapeChangesNothing)
{
    UserLibDataStoragesMng manager;
    const SPtr<IfUserLibDataStorages> collection = Collection(1.25);
    collection->SetCondition(false);
    manager.AddCollection(*collection);
    collection->AddStorage(*Storage(7));
    writer out;
    manager.Write(out);

    UserLibDataStoragesMng read;
    reader in(out.Bytes());
    ASSERT_TRUE(read.Read(in));
    ASSERT_NE(read.FindCollection(1.25), nullptr);
    EXPECT_FALSE(read.FindCollection(1.25)->GetCondition());
    ASSERT_NE(read.FindStorage(7), nullptr);
    EXPECT_EQ(read.FindStorage(7)->GetContent(), manager.FindStorage(7)->GetContent());

    std::vector<std::byte> cut = out.Bytes();
    cut.resize(cut.size() - 3);
    reader damaged(cut);
    EXPECT_FALSE(read.Read(damaged));
    EXPECT_NE(read.FindStorage(7), nullptr);
}

} // namespace
