#include "modelstore3d/D3Document.h"

#include "partmodel3d/ComponentLookups.h"

namespace {

bool Is3DType(SysDocumentType type)
{
    return type == SysDocumentType::dt_3DPart || type == SysDocumentType::dt_3DAssembly ||
           type == SysDocumentType::dt_3DAssemblyTech;
}

std::unique_ptr<model::D3Model> MakeModel(D3Document* document, SysDocumentType type, bool empty)
{
    const bool assembly = type != SysDocumentType::dt_3DPart;
    return empty ? std::make_unique<model::D3Model>(document, PartRebuildResult::Empty{}, assembly)
                 : std::make_unique<model::D3Model>(document, assembly);
}

// The component and those below it; all of them, even after one fails.
bool CalcSmoothEdgesBelow(IfComponent& component)
{
    bool computed = true;
    ForEachComponent(&component,
                     [&computed](IfComponent& c) { computed = c.CalcSmoothEdges() && computed; });
    return computed;
}

bool CalcSmoothEdgesOf(const EmbodimentsTree::Node& node)
{
    bool computed = !node.component || CalcSmoothEdgesBelow(*node.component);
    for (const std::unique_ptr<EmbodimentsTree::Node>& child : node.children)
        computed = CalcSmoothEdgesOf(*child) && computed;
    return computed;
}

} // namespace

D3Document::D3Document(SysDocumentType type, bool empty)
    : m_type(type), m_model(MakeModel(this, type, empty)),
      m_embodiments(SPtr<model::Component>(&m_model->GetTopComponent()))
{
}

D3Document::~D3Document()
{
    m_alive.reset();
}

std::unique_ptr<D3Document> D3Document::Create(SysDocumentType type)
{
    if (!Is3DType(type))
        return nullptr;
    std::unique_ptr<D3Document> document(new D3Document(type, false));
    document->GetDocInfo()->SetNew(true);
    return document;
}

std::unique_ptr<D3Document> D3Document::CreateEmpty(SysDocumentType type)
{
    if (!Is3DType(type))
        return nullptr;
    return std::unique_ptr<D3Document>(new D3Document(type, true));
}

IfComponent* D3Document::GetTopComponent(bool addRef, const MbPath& embodimentPath) const
{
    const EmbodimentsTree::Node* node = m_embodiments.Find(embodimentPath);
    if (!node || !node->component)
        return nullptr;
    if (addRef)
        node->component->AddRef();
    return node->component.get();
}

std::optional<MbPath> D3Document::AddEmbodiment(const MbPath& parentPath, std::wstring marking)
{
    const EmbodimentsTree::Node* node =
        m_embodiments.Add(parentPath, std::move(marking), m_model->MakeTopComponent());
    if (!node)
        return std::nullopt;
    return m_embodiments.GetPath(*node);
}

bool D3Document::CalcSmoothEdges()
{
    return CalcSmoothEdgesOf(m_embodiments.GetRoot());
}

void D3Document::SetDirtyGabarit(Dirty dirty)
{
    if (dirty > m_dirtyGabarit)
        m_dirtyGabarit = dirty;
}

const std::shared_ptr<bool>& D3Document::GetAliveToken()
{
    if (!m_alive)
        m_alive = std::make_shared<bool>(true);
    return m_alive;
}
