// What a product-metadata snapshot puts back: the information objects, the links the document
// may write, the bill-of-materials descriptions, and the instances' properties taken again from
// their sources; and nothing at all from a snapshot that does not read in full.
#include "PartUndoFixture.h"

#include "history3d/IManager.h"
#include "history3d/Impl/MetaData.h"
#include "history3d/RecordChanges.h"

#include "bomdomain/CmSpcDescriptionsContainer.h"
#include "geomix/Writer.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "prodmeta/D3ProductDataWriter.h"
#include "testkit/AssertReports.h"
#include "testkit/HeldDocument.h"

#include <functional>
#include <sstream>

namespace undoredo::tests {
namespace {

using Properties = std::map<std::wstring, std::wstring, std::less<>>;
using Keys = std::vector<UniqueMetaObjectKey>;

CmSpcDescriptionsContainer& Descriptions(D3Document& document)
{
    return dynamic_cast<CmSpcDescriptionsContainer&>(
        *document.GetIfCommonSpcDescriptionsContainer(true));
}

void Describe(D3Document& document, UniqueMetaObjectKey key, Properties properties,
              const MbName& name = {}, unsigned objType = otype::Unknown)
{
    document.GetProductData().Add({key, std::move(properties)});
    document.GetProductGeometryObjects().Link({key, {}, name, objType});
}

// An assembly showing a part, each describing itself, the assembly also its instance; a bill of
// materials lists the instance and a manual object (one linked to no geometry).
class AssemblyMetaData : public testing::Test
{
protected:
    AssemblyMetaData()
    {
        instance = controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(
                      assembly.Top(),
                      *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get())))),
                  1);
        Describe(*part, 7, {{L"name", L"Bracket"}});
        Describe(*assembly, 1, {{L"name", L"Bracket"}}, instance->GetId(), instance->GetObjType());
        assembly->GetProductData().Add({5, {{L"name", L"Grease"}}});
        Descriptions(*assembly).Add({L"Parts list", {1, 5}});
        manager->ClearHistory();
    }

    Keys KeysOf(const D3Document& document) const
    {
        Keys keys;
        for (const auto& [key, object] : document.GetProductData().GetObjects())
            keys.push_back(key);
        return keys;
    }
    const Properties& Of(D3Document& document, UniqueMetaObjectKey key) const
    {
        return document.GetProductData().Find(key)->properties;
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    SPtr<PartObject> instance;
};

TEST_F(AssemblyMetaData, DeletingManualObjectsIsUndoneWithTheDescriptionsAndInstancesFollowSources)
{
    metadata::AddDeleteManualInfObjsItem(*manager, assembly.Top());
    assembly->GetProductData().Remove(5);
    Descriptions(*assembly).Remove({5});
    part->GetProductData().SetProperty(7, L"name", L"Plate"); // the source changed meanwhile
    assembly->SetChanged(false);

    manager->Undo();
    EXPECT_EQ(KeysOf(*assembly), (Keys{1, 5}));
    EXPECT_EQ(Descriptions(*assembly).GetDescriptions(),
              (std::vector<SpcDescription>{{L"Parts list", {1, 5}}}));
    EXPECT_EQ(Of(*assembly, 1).at(L"name"), L"Plate") << "the instance follows its source";
    EXPECT_TRUE(assembly->IsChanged());

    manager->Redo();
    EXPECT_EQ(KeysOf(*assembly), Keys{1});
    EXPECT_EQ(Descriptions(*assembly).GetDescriptions(),
              (std::vector<SpcDescription>{{L"Parts list", {1}}}));
}

TEST_F(AssemblyMetaData, ADocumentWithoutDescriptionsLeavesThemAloneOnUndo)
{
    const std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    const std::unique_ptr<IManager> ofPart = CreateManager(document.get());
    IfComponent& top = document->GetModel().GetTopComponent();
    metadata::AddSaveDataItem(*ofPart, top);
    document->GetProductData().Add({3, {}});
    Descriptions(*document).Add({L"made meanwhile", {3}});

    ofPart->Undo();
    EXPECT_TRUE(document->GetProductData().IsEmpty());
    EXPECT_EQ(Descriptions(*document).GetDescriptions().size(), 1u);
}

TEST_F(AssemblyMetaData, LinksOfObjectsTheDocumentMayNotWriteAreNeitherTakenNorPutBack)
{
    // A group object, which the aggregator keeps and the document's file does not.
    IfMetaProductData& groups = assembly->GetProductDataAggregator().GetGroupProductData();
    groups.Add({9, {}});
    IProductGeometryObjects3D& links = assembly->GetProductGeometryObjects();
    links.Link({9, {}, MbName{1}, otype::Unknown});
    const MetaGeometryLink ownLink = links.GetLinks().front();

    metadata::AddSaveDataItem(*manager, assembly.Top());
    links.Drop([](const MetaGeometryLink&) { return true; });
    links.Link({9, {}, MbName{2}, otype::Unknown});

    manager->Undo();
    EXPECT_EQ(links.GetLinks(),
              (std::vector<MetaGeometryLink>{{9, {}, MbName{2}, otype::Unknown}, ownLink}));
}

// A snapshot entry written by hand, cut off after a part of it.
using SnapshotPart = std::function<void(writer&, const D3Document&)>;

TEST(MetaDataRestore, ASnapshotThatDoesNotReadInFullChangesNothing)
{
    const SnapshotPart text = [](writer& out, const D3Document& document) {
        std::wostringstream written;
        D3ProductDataWriter().Write(document.GetProductData(), {}, written);
        out << std::wstring_view(written.str());
    };
    const SnapshotPart links = [](writer& out, const D3Document& document) {
        document.GetProductGeometryObjects().Write(out);
    };
    const SnapshotPart someDescriptions = [](writer& out, const D3Document&) {
        out << true;
        out.writeCount(2);
    };
    const std::vector<std::vector<SnapshotPart>> cases{
        {text},
        {text, [](writer& out, const D3Document&) { out.writeCount(1); }},
        {text, links},
        {text, links, someDescriptions},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        PartSession session;
        D3Document& document = *session.document;
        const auto probes = session.AddProbes(1);
        // What the snapshot describes...
        Describe(document, 1, {{L"name", L"old"}}, probes[0]->GetId(), probes[0]->GetObjType());
        const std::optional<CommandLocation> location =
            MakeCommandLocation(*session.manager, session.top);
        ASSERT_TRUE(location);
        const std::unique_ptr<IfVexlorRWModel> model = CreateVexlorRWModel();
        writer* out = model->GetWritingCatalog().CreateEntry(L"UndoMetaData");
        ASSERT_NE(out, nullptr);
        for (const SnapshotPart& write : cases[c])
            write(*out, document);
        // ... and what the document holds when it is read.
        document.GetProductData().SetProperty(1, L"name", L"new");
        document.GetProductGeometryObjects().Link({1, {}, MbName{99}, otype::Unknown});
        Descriptions(document).Add({L"kept", {1}});
        const std::wstring metadata = [&] {
            std::wostringstream now;
            D3ProductDataWriter().Write(document.GetProductData(), {}, now);
            return now.str();
        }();
        const IProductGeometryObjects3D linksBefore = document.GetProductGeometryObjects();

        const testkit::AssertReports reports;
        impl::UndoCloseMetaData record(*location);
        EXPECT_TRUE(record.Read(model.get()));
        EXPECT_EQ(reports.Count(), 1u) << "case " << c << ": " << reports.Describe();
        std::wostringstream now;
        D3ProductDataWriter().Write(document.GetProductData(), {}, now);
        EXPECT_EQ(now.str(), metadata) << "case " << c;
        EXPECT_EQ(document.GetProductGeometryObjects(), linksBefore) << "case " << c;
        EXPECT_EQ(Descriptions(document).GetDescriptions(),
                  (std::vector<SpcDescription>{{L"kept", {1}}}))
            << "case " << c;
    }
}

} // namespace
} // namespace undoredo::tests
