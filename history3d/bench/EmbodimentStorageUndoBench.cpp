// What undoing costs for embodiments and user data storages as the document grows around them:
// deleting one embodiment of 200 objects beside 2, 20 and 50 others of the same size (10,000
// objects), and changing one storage beside 10, 1,000 and 10,000 other collections. The undo must
// cost what it restores, not what is beside it: the sizes of each are compared (asked: under 1.5).
//
// Each iteration records the change, undoes it (timed) and redoes it, then forgets the history:
// the next iteration works on the document as it is (a fresh embodiment for each deletion, so
// the document keeps its size).
#include "history3d/IManager.h"
#include "history3d/UserDataStorageUndo.h"

#include "filemodel/UserLibDataStorages.h"
#include "modelctl3d/Embodiments.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace embodyment = controller::embodyment;
using model::builder::impl::PartObjectRegistrar;

constexpr int objectsPerEmbodiment = 200;

class Document
{
public:
    Document()
    {
        if (!PartObjectRegistrar::Get().FindClass("EmbodimentBenchProbe")) {
            auto kind = std::make_shared<model::KindInfo>();
            kind->className = "EmbodimentBenchProbe";
            kind->objectType = 239;
            kind->baseName = L"Probe";
            m_kind = PartObjectRegistrar::Get().Register(kind);
        }
    }

    // An embodiment below the main one, holding `objectsPerEmbodiment` probes.
    MbPath AddEmbodiment()
    {
        MbPath path;
        controller::RunLocked(embodyment::Add(*document, {}, VariantMarking(L"-01"), &path));
        IfComponent& top = *document->GetTopComponent(false, path);
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (int i = 0; i < objectsPerEmbodiment; ++i) {
            objects.push_back(PartObjectRegistrar::Get().CreateByClassName(
                "EmbodimentBenchProbe", *document->GetUniqueName()));
            features.push_back(objects.back().get());
        }
        controller::RunLocked(controller::feature::Add(top, features, nullptr, false,
                                                       controller::feature::AfterAdd::none));
        return path;
    }

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<undoredo::IManager> manager = undoredo::CreateManager(document.get());

private:
    PartObjectRegistrar::Registration m_kind;
};

// Records what `record` changes after `prepare` (not recorded) and times its undo.
template <class Prepare, class Record>
void TimeUndo(benchmark::State& state, Document& document, Prepare prepare, Record record)
{
    for (auto _ : state) {
        prepare();
        {
            const std::unique_ptr<ISequencingOfActions> transaction =
                document.manager->BeginTransaction();
            record();
        }
        const auto start = std::chrono::steady_clock::now();
        document.manager->Undo();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        document.manager->Redo();
        document.manager->ClearHistory();
    }
}

void UndoDeleteEmbodiment(benchmark::State& state)
{
    Document document;
    for (int i = 0; i < state.range(0); ++i)
        document.AddEmbodiment();
    document.manager->ClearHistory();
    // Each iteration deletes a fresh one: a deleted embodiment's id is never given again.
    MbPath deleted;
    TimeUndo(
        state, document, [&] { deleted = document.AddEmbodiment(); },
        [&] { controller::RunLocked(embodyment::Delete(*document.document, deleted)); });
}

void UndoStorageChange(benchmark::State& state)
{
    Document document;
    UserLibDataStoragesMng& storages = *document.document->GetUserLibDataStoragesMng();
    for (int i = 1; i <= state.range(0) + 1; ++i) {
        SPtr<IfUserLibDataStorages> collection = UserLibDataStoragesMng::CreateCollection();
        collection->SetKey(i);
        SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
        storage->SetKey(i);
        storage->SetContent(std::vector<std::byte>(256, std::byte{1}));
        collection->AddStorage(*storage);
        storages.AddCollection(*collection);
    }
    // The last collection's storage changes.
    IfUserLibDataStorage& changed = *storages.FindStorage(double(state.range(0) + 1));
    IfComponent& top = document.document->GetModel().GetTopComponent();
    TimeUndo(state, document, [] {}, [&] {
        undoredo::AddSimpleUndoUserDataStorage(*document.manager, top, changed);
        changed.SetContent(std::vector<std::byte>(256, std::byte{2}));
    });
}

BENCHMARK(UndoDeleteEmbodiment)->Arg(2)->Arg(20)->Arg(50)->UseManualTime()->Iterations(40);
BENCHMARK(UndoStorageChange)->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime();

} // namespace
