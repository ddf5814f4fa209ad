#include "workspace3d/Utilities/AuxMesh/AuxMeshObject.h"

#include "draw3d/D3Draw.h"
#include "draw3d/D3DrawMatrixChanger.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PickKind.h"

bool IsNamedMeshPart(const MbName& name)
{
    return !name.IsEmpty() && !(name.Count() == 1 && name.GetMainName() == 0);
}

namespace {

// The object and its pick kind as a ray pass takes them.
SPtr<IfSomething> Offered(const IfPainter3D& painter)
{
    return SPtr<IfSomething>(const_cast<IfPainter3D*>(&painter));
}

} // namespace

void* AuxMeshPrimitive::QueryInterfaceCast(unsigned id) const
{
    const bool answers = id == iid::IfSomething || id == iid::IfPainter3D || id == InterfaceId;
    return answers ? const_cast<AuxMeshPrimitive*>(this) : nullptr;
}

void AuxMeshPrimitive::Selection(D3Draw& tool) const
{
    if (const MbGrid* grid = GetGrid())
        tool.SelectMesh(Offered(*this), grid->triangles, model::GetPickKind(*this));
    else if (const MbPolygon3D* polygon = GetPolygon())
        tool.SelectPolyline(Offered(*this), polygon->points, model::GetPickKind(*this));
}

const MbGrid* AuxMeshPrimitive::GetGrid() const
{
    const std::shared_ptr<const MbGridMesh> mesh = m_meshToken.lock();
    return mesh && m_grid ? &mesh->grids[m_index] : nullptr;
}

const MbPolygon3D* AuxMeshPrimitive::GetPolygon() const
{
    const std::shared_ptr<const MbGridMesh> mesh = m_meshToken.lock();
    return mesh && !m_grid ? &mesh->polygons[m_index] : nullptr;
}

bool AuxMeshPrimitive::GetName(std::wstring& text) const
{
    const std::shared_ptr<const MbGridMesh> mesh = m_meshToken.lock();
    if (!mesh)
        return false;
    text = (m_grid ? mesh->grids[m_index].name : mesh->polygons[m_index].name).ToString();
    return true;
}

AuxMeshObject::AuxMeshObject(int id) : m_id(id)
{
    // < 160, 160, 160, 50, 60, 80, 80, 100, 50 >: grey, with its optical properties.
    m_color.color = 0xA0A0A0;
    FaceVisualProperties& optical = m_color.SetFaceVisualProperties();
    optical.ambient = 50;
    optical.diffuse = 60;
    optical.specularity = 80;
    optical.shininess = 80;
    optical.transparency = 100;
    optical.emission = 50;
}

AuxMeshObject::~AuxMeshObject()
{
    ReleasePrimitives();
}

void* AuxMeshObject::QueryInterfaceCast(unsigned id) const
{
    const bool answers = id == iid::IfSomething || id == iid::IfPainter3D || id == InterfaceId;
    return answers ? const_cast<AuxMeshObject*>(this) : nullptr;
}

void AuxMeshObject::OGLDrawing(D3Draw& tool) const
{
    if (!m_mesh)
        return;
    D3DrawMatrixChanger keep(tool);
    tool.GetDrawData().MultModelMatrix(m_placement, true);
    tool.MatricesChanged();
    for (const MbGrid& grid : m_mesh->grids)
        tool.DrawMesh(grid.triangles, this);
    for (const MbPolygon3D& polygon : m_mesh->polygons)
        tool.DrawPolyline(polygon.points, this);
}

void AuxMeshObject::Selection(D3Draw& tool) const
{
    if (!m_mesh || !m_pickable)
        return;
    D3DrawMatrixChanger keep(tool);
    tool.GetDrawData().MultModelMatrix(m_placement, true);
    tool.MatricesChanged();
    for (const MbGrid& grid : m_mesh->grids)
        if (!IsNamedMeshPart(grid.name))
            tool.SelectMesh(Offered(*this), grid.triangles, model::GetPickKind(*this));
    for (const MbPolygon3D& polygon : m_mesh->polygons)
        if (!IsNamedMeshPart(polygon.name))
            tool.SelectPolyline(Offered(*this), polygon.points, model::GetPickKind(*this));
    for (const SPtr<AuxMeshPrimitive>& primitive : m_primitives)
        primitive->Selection(tool);
}

void AuxMeshObject::ReleasePrimitives()
{
    m_meshToken.reset();
    while (!m_primitives.empty())
        m_primitives.pop_back();
}

void AuxMeshObject::SetMesh(SPtr<const MbGridMesh> mesh)
{
    ReleasePrimitives();
    m_mesh = std::move(mesh);
    if (!m_mesh)
        return;
    // An owning-free handle to the counted mesh: it lives while this object holds the mesh.
    m_meshToken = std::shared_ptr<const MbGridMesh>(m_mesh.get(), [](const MbGridMesh*) {});
    for (std::size_t i = 0; i < m_mesh->grids.size(); ++i)
        if (IsNamedMeshPart(m_mesh->grids[i].name))
            m_primitives.emplace_back(new AuxMeshPrimitive(m_id, m_meshToken, i, true));
    for (std::size_t i = 0; i < m_mesh->polygons.size(); ++i)
        if (IsNamedMeshPart(m_mesh->polygons[i].name))
            m_primitives.emplace_back(new AuxMeshPrimitive(m_id, m_meshToken, i, false));
}

bool AuxMeshObject::ExistPrimitive(int id, const std::wstring& name) const
{
    MbName wanted;
    if (id != m_id || !wanted.FromString(name))
        return false;
    for (const SPtr<AuxMeshPrimitive>& primitive : m_primitives) {
        const MbGrid* grid = primitive->GetGrid();
        const MbPolygon3D* polygon = primitive->GetPolygon();
        if ((grid && grid->name == wanted) || (polygon && polygon->name == wanted))
            return true;
    }
    return false;
}

void AuxMeshObject::AddYourGabaritTo(MbCube& box) const
{
    if (!m_mesh)
        return;
    MbCube own;
    m_mesh->AddGabaritTo(own);
    if (!own.IsEmpty())
        box.Include(own.Transform(m_placement));
}
