#include "history3d/Impl/MetaData.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "prodmeta/D3ProductDataWriter.h"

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
    document->GetProductGeometryObjects().Write(*out);
    return true;
}

bool UndoMetaData::Read(IfVexlorRWModel* model)
{
    D3Document* document = TargetDocument(GetLocation());
    const std::unique_ptr<reader> in =
        document && model ? model->GetReadingCatalog().OpenEntry(snapshotEntry) : nullptr;
    if (!in)
        return true;
    // Read in full before anything of the document changes: a snapshot that does not read
    // must not cost the metadata the document has.
    std::wstring text;
    *in >> text;
    std::wistringstream textStream(text);
    std::wstring messages;
    IfMetaProductData data;
    IProductGeometryObjects3D links;
    const bool read = in->good() && ReadMetaProductData(data, textStream, messages) &&
                      ReadMetaObjectsLinks(*in, links);
    if (!VX_ASSERT(read))
        return true;
    document->GetProductData().Swap(data);
    document->GetProductGeometryObjects().Swap(links);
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

} // namespace undoredo::impl
