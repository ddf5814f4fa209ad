#include "history3d/Impl/MetaData.h"

#include "history3d/Impl/EmbodimentWalk.h"
#include "history3d/Impl/TapeFlag.h"

#include "bomdomain/CmSpcDescriptionsContainer.h"
#include "diagkit/Assert.h"
#include "modelstore3d/AssemblyProperties.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/PartRebuildResult.h"
#include "prodmeta/D3ProductDataWriter.h"

#include <cstdint>
#include <sstream>

namespace undoredo::impl {

namespace {

constexpr std::wstring_view snapshotEntry = L"UndoMetaData";

// The document of the record's component, while there is one.
D3Document* TargetDocument(const CommandLocation& location)
{
    IfComponent* component = ResolveCommandLocation(location);
    return component ? ::GetDocument(*component) : nullptr;
}

CmSpcDescriptionsContainer* Descriptions(D3Document& document, bool create)
{
    return dynamic_cast<CmSpcDescriptionsContainer*>(
        document.GetIfCommonSpcDescriptionsContainer(create));
}

// Each instance of the component's part takes its source's properties again.
void RefreshInstances(D3Document& document, const IfComponent& component)
{
    if (const PartRebuildResult* part = component.ReturnPartRebuildResult())
        for (const SPtr<PartObject>& object : part->GetObjects())
            assembly::utils::UpdatePartPropertiesBySource(document, *object);
}

// What a snapshot holds, read in full before anything of the document changes.
struct SnapshotContent
{
    IfMetaProductData data;
    IProductGeometryObjects3D links;
    bool hasDescriptions = false;
    CmSpcDescriptionsContainer descriptions;

    bool Read(reader& in)
    {
        std::wstring text;
        in >> text;
        std::wistringstream textStream(text);
        std::wstring messages; // why a text did not read; the assertion says that it did not
        if (!in.good() || !ReadMetaProductData(data, textStream, messages) ||
            !ReadMetaObjectsLinks(in, links))
            return false;
        hasDescriptions = ReadFlag(in);
        return in.good() && (!hasDescriptions || descriptions.SimpleRead(in));
    }
};

} // namespace

UndoMetaData::UndoMetaData(const CommandLocation& location) : Command(location) {}

UndoMetaData::~UndoMetaData()
{
    m_states.Erase(this);
}

bool UndoMetaData::Write(IfVexlorRWModel* model)
{
    D3Document* document = TargetDocument(GetLocation());
    writer* out =
        document && model ? model->GetWritingCatalog().CreateEntry(snapshotEntry) : nullptr;
    if (!out)
        return true;
    std::wostringstream text;
    D3ProductDataWriter().Write(document->GetProductData(), {}, text);
    *out << std::wstring_view(text.str());
    IProductGeometryObjects3D links = document->GetProductGeometryObjects();
    links.Drop([document](const MetaGeometryLink& link) {
        return !CheckProdPartForWrite(link.key, document);
    });
    links.Write(*out);
    const CmSpcDescriptionsContainer* descriptions = Descriptions(*document, false);
    *out << (descriptions != nullptr);
    if (descriptions)
        descriptions->Write(*out, false);
    return true;
}

bool UndoMetaData::Read(IfVexlorRWModel* model)
{
    D3Document* document = TargetDocument(GetLocation());
    const std::unique_ptr<reader> in =
        document && model ? model->GetReadingCatalog().OpenEntry(snapshotEntry) : nullptr;
    if (!in)
        return true;
    SnapshotContent snapshot;
    if (!VX_ASSERT(snapshot.Read(*in)))
        return true;

    // What the document may write goes and comes back; links first, while the objects they
    // link still tell whether they are the document's.
    document->GetProductGeometryObjects().Drop([document](const MetaGeometryLink& link) {
        return CheckProdPartForWrite(link.key, document);
    });
    document->GetProductData().Swap(snapshot.data);
    for (const MetaGeometryLink& link : snapshot.links.GetLinks())
        document->GetProductGeometryObjects().Link(link);
    if (snapshot.hasDescriptions)
        d3_spc_container::UndoDescrs(*Descriptions(*document, true),
                                     std::move(snapshot.descriptions));

    // The parts of the document, each embodiment's, follow the metadata put back.
    ForEachEmbodiment(document->GetEmbodiments().GetRoot(),
                      [document](const EmbodimentsTree::Node& node) {
                          if (node.component)
                              RefreshInstances(*document, *node.component);
                      });
    document->SetChanged(true);
    return true;
}

void UndoMetaData::RestoreSnapshot()
{
    m_states.Restore(this);
    document::utils::RemoveMetaDataWithLostGeometry(TargetDocument(GetLocation()));
}

UndoOpenMetaData::UndoOpenMetaData(const CommandLocation& location) : UndoMetaData(location)
{
    TakeSnapshot();
}

bool UndoOpenMetaData::Redo()
{
    TakeSnapshot();
    return true;
}

bool UndoOpenMetaData::Undo()
{
    RestoreSnapshot();
    return true;
}

bool UndoCloseMetaData::Redo()
{
    RestoreSnapshot();
    return true;
}

bool UndoCloseMetaData::Undo()
{
    TakeSnapshot();
    return true;
}

void RefreshComponents(const CommandLocation& location)
{
    D3Document* document = TargetDocument(location);
    IfComponent* component = ResolveCommandLocation(location);
    if (!document || !component)
        return;
    document->UpdateAllRefs();
    if (IfComponent* inserted = GetInsertedComponent(component))
        RefreshInstances(*document, *inserted);
}

} // namespace undoredo::impl
