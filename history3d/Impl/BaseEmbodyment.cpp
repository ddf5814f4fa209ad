#include "history3d/Impl/BaseEmbodyment.h"

#include "diagkit/Assert.h"
#include "geomix/TapeBlob.h"
#include "modelctl3d/Embodiments.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EmbodimentSnapshot.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/PartObject.h"
#include "textbank/ItResId.h"

namespace undoredo::impl {

namespace {

constexpr std::wstring_view snapshotEntry = L"UndoEmbodiment";
// The name a new vision gets.
constexpr unsigned visionNameId = 14561;

D3Document* Document(const CommandLocation& location)
{
    IfComponent* component = ResolveCommandLocation(location);
    return component ? ::GetDocument(*component) : nullptr;
}

MbPath ParentOf(const MbPath& path)
{
    return path.IsEmpty() ? MbPath() : MbPath(path.Ids().first(path.Count() - 1));
}

std::uint32_t OwnId(const MbPath& path)
{
    return path.IsEmpty() ? 0 : path[path.Count() - 1];
}

} // namespace

BaseEmbodyment::BaseEmbodyment(const CommandLocation& location, const MbPath& embodimentPath)
    : Command(location), IngotsContainer(Document(location)), m_embodimentPath(embodimentPath)
{
    MeasurePosition();
}

BaseEmbodyment::~BaseEmbodyment()
{
    DiscardIngots();
    m_states.Erase(this);
}

void BaseEmbodyment::MeasurePosition()
{
    D3Document* document = Document(GetLocation());
    const EmbodimentsTree::Node* node =
        document && !m_embodimentPath.IsEmpty() ? document->GetEmbodiments().Find(m_embodimentPath)
                                                : nullptr;
    if (node)
        m_position = EmbodimentsTree::GetSiblingIndex(*node);
}

bool BaseEmbodyment::RemoveEmbodiment()
{
    D3Document* document = Document(GetLocation());
    if (!document)
        return false;
    m_written = false;
    m_states.Save(this);
    if (!m_written)
        return false;
    MeasurePosition();
    controller::RunLocked(controller::embodyment::Delete(*document, m_embodimentPath));
    return true;
}

bool BaseEmbodyment::RestoreEmbodiment()
{
    // The store keeps what a failed snapshot left too: only a good one is restored.
    if (!m_written || !m_states.Restore(this))
        return false;
    RestoreCurrentEmbodiment();
    return true;
}

void BaseEmbodyment::RestoreCurrentEmbodiment()
{
    if (D3Document* document = m_wasCurrent ? Document(GetLocation()) : nullptr)
        controller::RunLocked(controller::embodyment::SetCurrent(*document, m_embodimentPath));
}

bool BaseEmbodyment::Write(IfVexlorRWModel* model)
{
    D3Document* document = Document(GetLocation());
    const EmbodimentsTree::Node* node =
        document && !m_embodimentPath.IsEmpty() ? document->GetEmbodiments().Find(m_embodimentPath)
                                                : nullptr;
    writer* out = model ? model->GetWritingCatalog().CreateEntry(snapshotEntry) : nullptr;
    if (!node || !out) {
        VX_ASSERT_AS(false, "(0)");
        SetEnabled(false);
        return false;
    }
    m_wasCurrent = document->GetEmbodiments().GetCurrentPath() == m_embodimentPath;
    RPArray<IfSomething> objects;
    for (const SPtr<PartObject>& object : node->component->GetPart().GetObjects())
        objects.Add(static_cast<IfFeature*>(object.get()));
    WriteIngots(model->GetWritingCatalog(), objects);
    WriteBlob(*out, d3doc::file::WriteEmbodimentSnapshot(*node));
    m_written = out->good() && model->GetWritingCatalog().good();
    return m_written;
}

bool BaseEmbodyment::Read(IfVexlorRWModel* model)
{
    D3Document* document = Document(GetLocation());
    if (!document || !model)
        return true;
    ReadIngots(model->GetReadingCatalog());
    const std::unique_ptr<reader> in = model->GetReadingCatalog().OpenEntry(snapshotEntry);
    const MbPath parentPath = ParentOf(m_embodimentPath);
    if (!in || !document->GetEmbodiments().Find(parentPath) ||
        document->GetEmbodiments().Find(m_embodimentPath))
        return true;
    const std::optional<std::vector<std::byte>> bytes = ReadBlob(*in);
    d3doc::file::Result result;
    std::optional<d3doc::file::EmbodimentSnapshot> snapshot =
        bytes ? d3doc::file::ReadEmbodimentSnapshot(*bytes, *document, result) : std::nullopt;
    VX_ASSERT(snapshot);
    if (!snapshot)
        return false;
    snapshot->state.id = OwnId(m_embodimentPath);
    controller::RunLocked(controller::embodyment::Restore(*document, parentPath, snapshot->top,
                                                          snapshot->state,
                                                          static_cast<std::size_t>(m_position)));
    return true;
}

void BaseEmbodyment::AfterRead()
{
    EndIngotsReading();
}

void BaseEmbodyment::AfterWrite()
{
    DiscardIngots();
}

ConvertEmbodyment::ConvertEmbodyment(const CommandLocation& location)
    : Command(location), m_mixDataFromParent(IsMixDataFromParent(ResolveCommandLocation(location)))
{
}

bool ConvertEmbodyment::Switch()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    D3Document* document = component ? ::GetDocument(*component) : nullptr;
    const EmbodimentsTree::Node* node =
        document ? document->GetEmbodiments().FindByComponent(*component) : nullptr;
    if (!node)
        return false;
    const MbPath path = document->GetEmbodiments().GetPath(*node);
    if (node->vision)
        return controller::RunLocked(controller::embodyment::UnMakeVision(*document, path)) != 0;
    const int made = controller::RunLocked(controller::embodyment::MakeVision(
        *document, path, ItResId(visionNameId, ResourceModuleHandle()).str()));
    if (made && m_mixDataFromParent)
        SetMixDataFromParent(component, true);
    return made != 0;
}

} // namespace undoredo::impl
