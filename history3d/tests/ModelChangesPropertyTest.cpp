// Seeded sequences of the changes undo keeps beside the part's features: embodiments, geometry
// collections, technical demands, user data storages and information objects. Undoing every
// step gives the document as it began, redoing them all the document as it ended.
#include "DocumentDump.h"
#include "PartUndoFixture.h"

#include "history3d/RecordChanges.h"
#include "history3d/UserDataStorageUndo.h"

#include "modelctl3d/Collections.h"
#include "modelctl3d/Embodiments.h"
#include "modelctl3d/TechnicalDemands.h"
#include "prodmeta/MetaDataAttributes.h"
#include "prodmeta/UndoAddUserInfObjParams.h"
#include "testkit/AssertReports.h"
#include "textbank/ItResId.h"

#include <random>

namespace undoredo::tests {
namespace {

namespace embodyment = controller::embodyment;
namespace collection = controller::collection;

class Sequence : public PartSession
{
public:
    explicit Sequence(unsigned seed) : m_random(seed) {}

    // One change, in a transaction of its own.
    void Step()
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        switch (Pick(11)) {
        case 0:
            controller::RunLocked(embodyment::Add(*document, Any(), VariantMarking(L"-0" + Text())));
            break;
        case 1:
            if (const MbPath path = AnyButMain(); !path.IsEmpty())
                controller::RunLocked(embodyment::Delete(*document, path));
            break;
        case 2:
            if (const MbPath path = AnyButMain(); !path.IsEmpty()) {
                const auto& siblings = document->GetEmbodiments().Find(path)->parent->children;
                const std::size_t after = Pick(siblings.size() + 1);
                controller::RunLocked(embodyment::MoveAfter(
                    *document, path, after == siblings.size() ? 0 : siblings[after]->id));
            }
            break;
        case 3:
            controller::RunLocked(embodyment::SetCurrent(*document, Any()));
            break;
        case 4:
            if (const MbPath path = AnyButMain(); !path.IsEmpty())
                controller::RunLocked(
                    document->GetEmbodiments().Find(path)->vision
                        ? embodyment::UnMakeVision(*document, path)
                        : embodyment::MakeVision(*document, path, ItResId(14561, {}).str()));
            break;
        case 5: {
            IfComponent& owner = *document->GetTopComponent(false, Any());
            const SPtr<CollectionCopyGeometry> made = Members(owner);
            controller::RunLocked(collection::Add(*document, owner, *made, true));
            break;
        }
        case 6:
            if (auto [owner, held] = AnyCollection(); held) {
                const SPtr<CollectionCopyGeometry> edited = Members(*owner);
                controller::RunLocked(collection::Edit(*document, *owner, *held, *edited));
            }
            break;
        case 7:
            if (auto [owner, held] = AnyCollection(); held)
                controller::RunLocked(collection::Delete(*document, *owner, {held}));
            break;
        case 8:
            ChangeDemands();
            break;
        case 9:
            ChangeStorages();
            break;
        default:
            AddInformationObject();
            break;
        }
    }

    std::mt19937& Random() { return m_random; }

private:
    std::size_t Pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }
    std::wstring Text() { return std::to_wstring(Pick(1000)); }

    std::vector<MbPath> Paths() const
    {
        std::vector<MbPath> paths;
        const EmbodimentsTree& tree = document->GetEmbodiments();
        std::vector<const EmbodimentsTree::Node*> pending{&tree.GetRoot()};
        while (!pending.empty()) {
            const EmbodimentsTree::Node* node = pending.back();
            pending.pop_back();
            paths.push_back(tree.GetPath(*node));
            for (const auto& child : node->children)
                pending.push_back(child.get());
        }
        return paths;
    }
    MbPath Any()
    {
        const std::vector<MbPath> paths = Paths();
        return paths[Pick(paths.size())];
    }
    MbPath AnyButMain()
    {
        const std::vector<MbPath> paths = Paths();
        return paths.size() < 2 ? MbPath() : paths[1 + Pick(paths.size() - 1)];
    }
    SPtr<CollectionCopyGeometry> Members(IfComponent& owner)
    {
        SPtr<CollectionCopyGeometry> made = CollectionCopyGeometry::Create();
        made->SetName(L"C" + Text());
        const auto& objects = owner.ReturnPartRebuildResult()->GetObjects();
        for (std::size_t i = 0, count = 1 + Pick(3); i < count; ++i)
            made->AddObject(CompTrObject<IfSomething>(
                static_cast<IfFeature*>(objects[Pick(objects.size())].get()), &owner));
        return made;
    }
    std::pair<IfComponent*, CollectionCopyGeometry*> AnyCollection()
    {
        const MbPath path = Any();
        const CollectionsCopyGeometryContainer* container =
            document->GetCollectionsContainerManager().FindContainer(path);
        if (!container || container->GetCollections().empty())
            return {nullptr, nullptr};
        const auto& held = container->GetCollections();
        return {document->GetTopComponent(false, path), held[Pick(held.size())].get()};
    }
    void ChangeDemands()
    {
        if (!document->GetTechnicalDemand())
            controller::RunLocked(controller::tdem::Create(*document));
        if (Pick(3) == 0)
            controller::RunLocked(controller::tdem::Delete(*document));
        else
            controller::RunLocked(controller::tdem::SetText(*document, TeBaseText({Text()})));
    }
    void ChangeStorages()
    {
        UserLibDataStoragesMng& storages = *document->GetUserLibDataStoragesMng();
        const auto& collections = storages.GetCollections();
        const std::size_t kind = collections.empty() ? 0 : Pick(3);
        if (kind == 0) {
            SPtr<IfUserLibDataStorages> added = UserLibDataStoragesMng::CreateCollection();
            added->SetKey(static_cast<double>(++m_keys));
            SPtr<IfUserLibDataStorage> storage = UserLibDataStoragesMng::CreateStorage();
            storage->SetKey(static_cast<double>(++m_keys));
            added->AddStorage(*storage);
            storages.AddCollection(*added);
            IFC_Array<IfUserLibDataStorages> recorded;
            recorded.Add(added.get());
            AddUndoUserAddRemoveUserDataStorages(*manager, top, recorded, true);
        } else if (kind == 1) {
            IfUserLibDataStorages& held = *collections[Pick(collections.size())];
            IFC_Array<IfUserLibDataStorages> recorded;
            recorded.Add(&held);
            AddUndoUserAddRemoveUserDataStorages(*manager, top, recorded, false);
            recorded.Flush();
            storages.RemoveCollection(held);
        } else {
            IfUserLibDataStorages& held = *collections[Pick(collections.size())];
            if (held.GetStorages().empty())
                return;
            IfUserLibDataStorage& storage = *held.GetStorages().front();
            AddSimpleUndoUserDataStorage(*manager, top, storage);
            storage.SetContent({static_cast<std::byte>(Pick(256))});
        }
    }
    void AddInformationObject()
    {
        UndoAddUserInfObjParams params;
        params.key = ++m_infKeys;
        params.materialAsName = Pick(2) == 0;
        params.properties = {{L"name", Text()}};
        params.items = {{L"b" + Text(), {{L"v", Text()}}}, {L"a", {}}};
        IfMetaProductData& data = document->GetProductData();
        data.Create(params.key, ProductInfObj::userKind);
        meta_data::SP::SetSPUsed(data, params.key, meta_data::SP::AllStyleId(), true);
        meta_data::attributes::SetMaterialAsName(data, params.key, params.materialAsName);
        data.SetProperties(params.key, params.properties);
        for (const auto& item : params.items) {
            data.AddItem(params.key, item.name);
            data.SetItemValue(params.key, item.name, item.value);
        }
        AddUserInfObjItem(*manager, top, params);
    }

    std::mt19937 m_random;
    std::uint32_t m_keys = 0;
    UniqueMetaObjectKey m_infKeys = 1000;
};

TEST(ModelChangesPropertyTest, UndoingAllGivesTheStartAndRedoingAllTheEnd)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        testkit::AssertReports reports;
        Sequence sequence(seed);
        const std::wstring start = DumpDocument(*sequence.document);
        const int steps = std::uniform_int_distribution<int>(1, 100)(sequence.Random());
        for (int i = 0; i < steps; ++i)
            sequence.Step();
        const std::wstring end = DumpDocument(*sequence.document);
        while (sequence.manager->CanUndoRedo(true))
            sequence.manager->Undo();
        ASSERT_EQ(DumpDocument(*sequence.document), start);
        while (sequence.manager->CanUndoRedo(false))
            sequence.manager->Redo();
        ASSERT_EQ(DumpDocument(*sequence.document), end);
        EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
    }
}

} // namespace
} // namespace undoredo::tests
