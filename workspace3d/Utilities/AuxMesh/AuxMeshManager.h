#pragma once
// The auxiliary meshes of a visual editor under small ids (never reused until a flush), and an
// optional draw filter that hides chosen model objects from the views.
#include <map>
#include <memory>
#include <utility>

#include "partmodel3d/DrawFilter.h"
#include "workspace3d/Utilities/AuxMesh/AuxMeshObject.h"
#include "workspace3d/Utilities/Marks/CompShellThreadsMarker.h"

// Hides the marked objects: a wholly hidden component is not entered.
class AuxDrawFilter final : public CompShellThreadsMarker, public DrawFilter
{
public:
    explicit AuxDrawFilter(IfComponent& top) : CompShellThreadsMarker(top) {}

    bool StartComponentFilter(const IfComponent& component) const;
    bool StartComponentFilter(const IfComponent& component) override
    {
        return std::as_const(*this).StartComponentFilter(component);
    }
    bool Pass(const CompTrObject<const IfSomething>& object) const override;
};

class AuxMeshManager
{
public:
    unsigned AddMeshObject();
    bool ExistMeshObject(unsigned id) const { return m_objects.count(id) != 0; }
    bool ExistMeshPrimitive(unsigned id, const std::wstring& name) const;
    void RemoveMeshObject(unsigned id) { m_objects.erase(id); }
    void FlushMeshObjects();

    void SetMeshObjectVisible(unsigned id, bool on);
    void SetMeshObjectPickable(unsigned id, bool on);
    void SetMeshObjectAdvColor(unsigned id, const AdvancedColor& color);
    void SetMeshObjectPlacement(unsigned id, const MbMatrix3D& placement);
    void SetMeshObjectMesh(unsigned id, SPtr<const MbGridMesh> mesh);

    // The objects in ascending id order, not counted.
    void CollectAuxMeshObjects(std::vector<AuxMeshObject*>& out) const;
    void AddYourGabaritTo(MbCube& box) const;
    // Offers every object (and its primitives) to a ray pass, in ascending id order. The
    // objects are drawn as the painters CollectAuxMeshObjects hands out.
    void MeshSelection(D3Draw& tool) const;

    // On: a new filter over the top in place of the old one (whose hidden objects are lost).
    void SetDrawFilter(bool on, IfComponent& top);
    std::shared_ptr<AuxDrawFilter> GetDrawFilter() const { return m_filter; }
    bool IsHiddenObject(const CompTrObject<const IfSomething>& object) const;
    void AddHiddenObject(const CompTrObject<const IfSomething>& object);
    void RemoveHiddenObject(const CompTrObject<const IfSomething>& object);
    void GetHiddenObjects(std::vector<CompTrObject<IfSomething>>& out) const;

private:
    AuxMeshObject* Find(unsigned id) const;

    unsigned m_nextId = 0;
    std::map<unsigned, SPtr<AuxMeshObject>> m_objects;
    std::shared_ptr<AuxDrawFilter> m_filter;
};
