// Geometry collections of a part: added, edited and deleted through the controllers inside
// transactions, then undone and redone.
#include "PartUndoFixture.h"

#include "modelctl3d/Collections.h"

namespace undoredo::tests {
namespace {

namespace collection = controller::collection;

class CollectionUndo : public PartUndoTest
{
protected:
    CollectionsCopyGeometryContainer& Container()
    {
        return *document->GetCollectionsContainerManager().GetCollectionsContainer(top);
    }
    // A new collection of the probes, added in a step of its own; its number.
    std::uint32_t AddCollection(const std::wstring& name,
                                const std::vector<SPtr<PartObject>>& probes)
    {
        const SPtr<CollectionCopyGeometry> added = Collection(name, probes);
        EXPECT_EQ(Change(collection::Add(*document, top, *added, true)), 1);
        return added->GetNumber();
    }
    SPtr<CollectionCopyGeometry> Collection(const std::wstring& name,
                                            const std::vector<SPtr<PartObject>>& probes)
    {
        SPtr<CollectionCopyGeometry> made = CollectionCopyGeometry::Create();
        made->SetName(name);
        for (const SPtr<PartObject>& probe : probes)
            EXPECT_TRUE(made->AddObject(CompTrObject<IfSomething>(
                static_cast<IfFeature*>(probe.get()), &top, &top)));
        return made;
    }
    // Names and members of the container's collections, in order, members found again.
    std::vector<std::pair<std::wstring, std::vector<void*>>> Content()
    {
        std::vector<std::pair<std::wstring, std::vector<void*>>> content;
        for (const SPtr<CollectionCopyGeometry>& held : Container().GetCollections()) {
            std::vector<void*> members;
            for (std::size_t i = 0; i < held->Count(); ++i)
                members.push_back(held->GetObject(top, i).obj.get());
            content.emplace_back(held->GetName(), members);
        }
        return content;
    }
    std::uint64_t Stamp() const { return part.GetStampCounter().GetGeom(); }
};

TEST_F(CollectionUndo, TwoDeletedComeBackWithTheirMembersAndAdvanceTheStamp)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(3);
    const std::uint32_t first = AddCollection(L"A", {probes[0], probes[2]});
    const std::uint32_t second = AddCollection(L"B", {probes[1]});
    const auto before = Content();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NE(before[0].second[1], nullptr);

    Change(collection::Delete(*document, top,
                              {Container().GetCollection(first), Container().GetCollection(second)}));
    EXPECT_TRUE(Content().empty());
    const std::uint64_t stamp = Stamp();
    manager->Undo();
    EXPECT_EQ(Content(), before);
    EXPECT_GT(Stamp(), stamp);
    manager->Redo();
    EXPECT_TRUE(Content().empty());
    manager->Undo();
    manager->Undo();
    manager->Undo();
    EXPECT_TRUE(Content().empty());
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(Content(), before);
}

TEST_F(CollectionUndo, AnEditIsUndoneAndRedone)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(2);
    const std::uint32_t number = AddCollection(L"A", {probes[0]});
    const auto before = Content();
    const SPtr<CollectionCopyGeometry> edited = Collection(L"Renamed", {probes[1], probes[0]});
    Change(collection::Edit(*document, top, *Container().GetCollection(number), *edited));
    const auto after = Content();
    manager->Undo();
    EXPECT_EQ(Content(), before);
    manager->Redo();
    EXPECT_EQ(Content(), after);
}

TEST_F(CollectionUndo, AnAddedCollectionKeepsAnUnrecordedEditForTheNextRedo)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(2);
    const std::uint32_t number = AddCollection(L"A", {probes[0]});
    manager->EnableRecording(false);
    const SPtr<CollectionCopyGeometry> edited = Collection(L"Edited", {probes[1]});
    controller::RunLocked(collection::Edit(*document, top, *Container().GetCollection(number),
                                           *edited));
    manager->EnableRecording(true);
    const auto editedContent = Content();
    manager->Undo();
    EXPECT_TRUE(Content().empty());
    manager->Redo();
    EXPECT_EQ(Content(), editedContent);
    EXPECT_NE(Container().GetCollection(number), nullptr);
}

TEST_F(CollectionUndo, RedoWithItsNumberPresentAddsNothing)
{
    const std::vector<SPtr<PartObject>> probes = AddProbes(2);
    const std::uint32_t number = AddCollection(L"A", {probes[0]});
    manager->Undo();
    manager->EnableRecording(false);
    const SPtr<CollectionCopyGeometry> other = Collection(L"Other", {probes[1]});
    other->SetNumber(number);
    EXPECT_EQ(controller::RunLocked(collection::Add(*document, top, *other, false)), 1);
    manager->EnableRecording(true);
    const auto present = Content();
    manager->Redo();
    EXPECT_EQ(Content(), present);
}

} // namespace
} // namespace undoredo::tests
