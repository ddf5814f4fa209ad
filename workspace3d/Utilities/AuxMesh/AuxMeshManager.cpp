#include "workspace3d/Utilities/AuxMesh/AuxMeshManager.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InterfaceIds.h"

bool AuxDrawFilter::StartComponentFilter(const IfComponent& component) const
{
    const ComponentPath path = PathOf(component);
    if (path.Count() == 0 || GetEntries().empty())
        return true;
    for (const auto& [marked, entry] : GetEntries())
        if (marked.IsSubDirectory(path))
            return marked.Count() == path.Count() && entry.bodies.empty()
                       ? !entry.references.empty()
                       : true;
    return true;
}

bool AuxDrawFilter::Pass(const CompTrObject<const IfSomething>& object) const
{
    if (!object.obj || !object.component)
        return false;
    const bool markable = object.obj->QueryInterfaceCast(iid::ShellThreadWrapper) ||
                          object.obj->QueryInterfaceCast(iid::IfComponent) ||
                          object.obj->QueryInterfaceCast(iid::IfPainter3D);
    return !markable || !IsMarked(object);
}

unsigned AuxMeshManager::AddMeshObject()
{
    const unsigned id = m_nextId++;
    m_objects.emplace(id, SPtr<AuxMeshObject>(new AuxMeshObject(static_cast<int>(id))));
    return id;
}

bool AuxMeshManager::ExistMeshPrimitive(unsigned id, const std::wstring& name) const
{
    const AuxMeshObject* object = Find(id);
    return object && object->ExistPrimitive(static_cast<int>(id), name);
}

void AuxMeshManager::FlushMeshObjects()
{
    m_objects.clear();
    m_nextId = 0;
}

AuxMeshObject* AuxMeshManager::Find(unsigned id) const
{
    const auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

void AuxMeshManager::SetMeshObjectVisible(unsigned id, bool on)
{
    if (AuxMeshObject* object = Find(id))
        object->SetObjectVisible(on);
}

void AuxMeshManager::SetMeshObjectPickable(unsigned id, bool on)
{
    if (AuxMeshObject* object = Find(id))
        object->SetPickable(on);
}

void AuxMeshManager::SetMeshObjectAdvColor(unsigned id, const AdvancedColor& color)
{
    if (AuxMeshObject* object = Find(id))
        object->SetAdvancedColor(color);
}

void AuxMeshManager::SetMeshObjectPlacement(unsigned id, const MbMatrix3D& placement)
{
    if (AuxMeshObject* object = Find(id))
        object->SetPlacement(placement);
}

void AuxMeshManager::SetMeshObjectMesh(unsigned id, SPtr<const MbGridMesh> mesh)
{
    if (AuxMeshObject* object = Find(id))
        object->SetMesh(std::move(mesh));
}

void AuxMeshManager::CollectAuxMeshObjects(std::vector<AuxMeshObject*>& out) const
{
    for (const auto& [id, object] : m_objects)
        out.push_back(object.get());
}

void AuxMeshManager::AddYourGabaritTo(MbCube& box) const
{
    for (const auto& [id, object] : m_objects)
        object->AddYourGabaritTo(box);
}

void AuxMeshManager::SetDrawFilter(bool on, IfComponent& top)
{
    m_filter = on ? std::make_shared<AuxDrawFilter>(top) : nullptr;
}

bool AuxMeshManager::IsHiddenObject(const CompTrObject<const IfSomething>& object) const
{
    return m_filter && m_filter->IsMarked(object);
}

void AuxMeshManager::AddHiddenObject(const CompTrObject<const IfSomething>& object)
{
    if (m_filter)
        m_filter->Mark(object);
}

void AuxMeshManager::RemoveHiddenObject(const CompTrObject<const IfSomething>& object)
{
    if (m_filter)
        m_filter->Unmark(object);
}

void AuxMeshManager::GetHiddenObjects(std::vector<CompTrObject<IfSomething>>& out) const
{
    if (m_filter)
        m_filter->GetMarkedObjects(out);
}

void AuxMeshManager::MeshSelection(D3Draw& tool) const
{
    for (const auto& [id, object] : m_objects)
        object->Selection(tool);
}
