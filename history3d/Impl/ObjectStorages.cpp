#include "history3d/Impl/ObjectStorages.h"

#include "history3d/Impl/TapeFlag.h"

#include "diagkit/Assert.h"
#include "filemodel/VexlorDocument.h"
#include "geomix/Reader.h"
#include "geomix/TapeBlob.h"
#include "geomix/Writer.h"

namespace undoredo::impl {

namespace {

UserLibDataStoragesMng* Storages(VexlorDocument* document)
{
    UserLibDataStoragesMng* storages = document ? document->GetUserLibDataStoragesMng() : nullptr;
    return QueryInterface<UserLibDataStoragesMng>(storages);
}

} // namespace

void WriteObjectStorages(writer& out, VexlorDocument* document, IfComponent& component,
                         const RPArray<IfSomething>& objects)
{
    const UserLibDataStoragesMng* storages = Storages(document);
    if (!storages)
        return;
    for (std::size_t i = 0; i < objects.Count(); ++i) {
        const IfUserLibDataStorage* storage =
            storages->GetStorageOf(CompTrObject<IfSomething>(objects[i], &component));
        out.writeBool(storage != nullptr);
        if (storage)
            WriteItemBlob(out, *storage);
    }
}

void ReadObjectStorages(reader& in, VexlorDocument* document, IfComponent& component,
                        const RPArray<IfSomething>& objects)
{
    UserLibDataStoragesMng* storages = Storages(document);
    if (!storages)
        return;
    for (std::size_t i = 0; i < objects.Count() && in.good(); ++i) {
        if (!ReadFlag(in))
            continue;
        const SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
        if (!VX_ASSERT(ReadItemBlob(in, storage.get())) || !objects[i])
            continue;
        if (IfUserLibDataStorage* present = storages->FindStorage(storage->GetKey()))
            storages->RemoveStorage(*present);
        storages->Attach(*storage, CompTrObject<IfSomething>(objects[i], &component));
        VX_ASSERT(storages->AddStorage(*storage));
    }
}

} // namespace undoredo::impl
