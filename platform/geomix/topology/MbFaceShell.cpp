#include "geomix/topology/MbFaceShell.h"

#include "geomix/occt/ShellAssembly.h"

#include <TopExp_Explorer.hxx>

namespace {

template <class Item>
const Item* FindByName(const std::vector<SPtr<Item>>& items, const MbName& name)
{
    for (const SPtr<Item>& item : items)
        if (item->GetName() == name)
            return item.get();
    return nullptr;
}

template <class Item>
void ListOf(const std::vector<SPtr<Item>>& items, std::vector<const Item*>& list)
{
    list.reserve(list.size() + items.size());
    for (const SPtr<Item>& item : items)
        list.push_back(item.get());
}

} // namespace

MbFaceShell::MbFaceShell(std::unique_ptr<geomix::occt::ShapeData> shape) : m_shape(std::move(shape))
{
}

MbFaceShell::~MbFaceShell()
{
    geomix::occt::ShellAssembly::Unlink(*this);
}

const MbFace* MbFaceShell::GetFace(std::size_t index) const
{
    return index < m_faces.size() ? m_faces[index].get() : nullptr;
}

void MbFaceShell::GetFaces(std::vector<const MbFace*>& faces) const
{
    ListOf(m_faces, faces);
}

void MbFaceShell::GetEdges(std::vector<const MbCurveEdge*>& edges) const
{
    ListOf(m_edges, edges);
}

void MbFaceShell::GetVertices(std::vector<const MbVertex*>& vertices) const
{
    ListOf(m_vertices, vertices);
}

bool MbFaceShell::IsClosed() const
{
    if (m_faces.empty())
        return false;
    for (const SPtr<MbCurveEdge>& edge : m_edges)
        if (!edge->IsPole() && (edge->GetFacePlus() == nullptr || edge->GetFaceMinus() == nullptr))
            return false;
    return true;
}

bool MbFaceShell::IsMultiSolid() const
{
    int solids = 0;
    for (TopExp_Explorer it(m_shape->shape, TopAbs_SOLID); it.More() && solids < 2; it.Next())
        ++solids;
    return solids > 1;
}

const MbFace* MbFaceShell::FindFaceByName(const MbName& name) const
{
    return FindByName(m_faces, name);
}

const MbCurveEdge* MbFaceShell::FindEdgeByName(const MbName& name) const
{
    return FindByName(m_edges, name);
}

const MbVertex* MbFaceShell::FindVertexByName(const MbName& name) const
{
    return FindByName(m_vertices, name);
}
