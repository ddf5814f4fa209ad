#include "modelctl3d/Collections.h"

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace collection = controller::collection;

// Logs the collection kinds with the fields subscribers read; may refuse them.
class CollectionsLog final : public model::D3ModelSubscriber
{
public:
    explicit CollectionsLog(D3Document& document) : m_document(document) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    bool CanChange(const model::D3NotifyAddCollection&) override { return allow; }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyAddCollection& n) override
    {
        Check(n.component, n.manager);
        log.push_back(L"add " + n.collection->GetName());
        return {};
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyEditCollection& n) override
    {
        Check(n.component, n.manager);
        log.push_back(L"edit " + n.before->GetName() + L"->" + n.after->GetName());
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveCollections& n) override
    {
        Check(n.component, n.manager);
        log.push_back(L"remove " + std::to_wstring(n.collections.size()));
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;
    using model::D3ModelSubscriber::CanChange;

    bool allow = true;
    std::vector<std::wstring> log;

private:
    void Check(IfComponent* component, CollectionsContainersManager* manager) const
    {
        EXPECT_EQ(component, m_document.GetTopComponent(false));
        EXPECT_EQ(manager, &m_document.GetCollectionsContainerManager());
    }

    D3Document& m_document;
};

class Collections : public testing::Test
{
protected:
    SPtr<CollectionCopyGeometry> Named(const std::wstring& name, unsigned systemObject)
    {
        SPtr<CollectionCopyGeometry> made = CollectionCopyGeometry::Create();
        made->SetName(name);
        EXPECT_TRUE(made->AddObject(
            CompTrObject<IfSomething>(static_cast<IfFeature*>(part.GetObjects()[systemObject].get()),
                                      &top, &top)));
        return made;
    }
    CollectionsCopyGeometryContainer& Container()
    {
        return *document->GetCollectionsContainerManager().GetCollectionsContainer(top);
    }

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& top = document->GetModel().GetTopComponent();
    PartRebuildResult& part = document->GetModel().GetPart();
    CollectionsLog log{*document};
};

TEST_F(Collections, AddEditDeleteNotifyAndAdvanceTheStamp)
{
    const SPtr<CollectionCopyGeometry> first = Named(L"A", 1);
    EXPECT_EQ(controller::RunLocked(collection::Add(*document, top, *first, true)), 1);
    EXPECT_NE(first->GetNumber(), IfCollection::noNumber);
    EXPECT_EQ(Container().GetCollection(first->GetNumber()), first.get());
    EXPECT_EQ(first->GetObject(top, 0).obj.get(),
              static_cast<IfSomething*>(static_cast<IfFeature*>(part.GetObjects()[1].get())));

    const SPtr<CollectionCopyGeometry> edited = Named(L"B", 2);
    EXPECT_EQ(controller::RunLocked(collection::Edit(*document, top, *first, *edited)), 1);
    EXPECT_EQ(first->GetName(), L"B");
    EXPECT_EQ(controller::RunLocked(collection::Delete(*document, top, {first.get()})), 1);
    EXPECT_TRUE(Container().GetCollections().empty());
    EXPECT_EQ(log.log, (std::vector<std::wstring>{L"add A", L"edit A->B", L"remove 1"}));
    EXPECT_EQ(part.GetStampCounter().GetGeom(), 3u);
}

TEST_F(Collections, RefusedChangesLeaveEverythingAsItWas)
{
    const SPtr<CollectionCopyGeometry> held = Named(L"A", 1);
    ASSERT_EQ(controller::RunLocked(collection::Add(*document, top, *held, true)), 1);
    const SPtr<CollectionCopyGeometry> same = Named(L"Same number", 1);
    same->SetNumber(held->GetNumber());
    const SPtr<CollectionCopyGeometry> stray = Named(L"Not in the document", 1);
    log.log.clear();
    EXPECT_EQ(controller::RunLocked(collection::Add(*document, top, *same, false)), 0);
    EXPECT_EQ(controller::RunLocked(collection::Add(*document, top, *stray, false)), 0)
        << "no number";
    EXPECT_EQ(controller::RunLocked(collection::Edit(*document, top, *stray, *same)), 0);
    EXPECT_EQ(controller::RunLocked(collection::Delete(*document, top, {stray.get()})), 0);
    log.allow = false;
    EXPECT_EQ(controller::RunLocked(collection::Add(*document, top, *stray, true)), 0);
    EXPECT_EQ(stray->GetNumber(), IfCollection::noNumber);
    EXPECT_TRUE(log.log.empty());
    EXPECT_EQ(Container().GetCollections().size(), 1u);
}

TEST_F(Collections, ContainersRoundTripOnTapesAndNumbersAreNotGivenTwice)
{
    const SPtr<CollectionCopyGeometry> first = Named(L"A", 1);
    ASSERT_EQ(controller::RunLocked(collection::Add(*document, top, *first, true)), 1);
    writer out;
    document->GetCollectionsContainerManager().Write(out);

    std::unique_ptr<D3Document> read = D3Document::Create(SysDocumentType::dt_3DPart);
    reader in(out.Bytes());
    ASSERT_TRUE(read->GetCollectionsContainerManager().Read(in));
    const CollectionCopyGeometry* copy =
        read->GetCollectionsContainerManager().GetCollection(first->GetNumber());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(*first));
    EXPECT_GT(read->GetCollectionsContainerManager().NewNumber(), first->GetNumber());

    std::vector<std::byte> cut = out.Bytes();
    cut.pop_back();
    reader damaged(cut);
    EXPECT_FALSE(document->GetCollectionsContainerManager().Read(damaged));
    EXPECT_EQ(Container().GetCollections().size(), 1u);
}

} // namespace
