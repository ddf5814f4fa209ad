#pragma once
// Meshes shown beside the model without being part of it: a mesh object under an id, with its
// placement, colour, visibility and pickability, and one primitive per named grid or polygon of
// its mesh, picked on its own.
#include <memory>
#include <string>
#include <vector>

#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "draw3d/AdvancedColor.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/mesh/MbGridMesh.h"
#include "partmodel3d/IfPainter3D.h"

class AuxMeshObject;
class D3Draw;

// Both paint as class 76; a primitive is picked as an object of its own, the mesh object through
// its unnamed parts.
inline constexpr ObjectClass auxMeshClass = ObjectClass(76);

class AuxMeshPrimitive final : public IfPainter3D, public RcBaseSafe
{
public:
    static constexpr unsigned InterfaceId = 2397;

    void* QueryInterfaceCast(unsigned id) const override;
    ObjectClass GetObjClass() const override { return auxMeshClass; }
    // Offers its grid or polygon to a ray pass, in the tool's model matrix (the owner's placement
    // applied); nothing when no longer live.
    void Selection(D3Draw& tool) const;

    int GetOwnerId() const { return m_ownerId; }
    // Whether the owner still holds the mesh the primitive was cut from; a primitive others
    // keep after its owner took another mesh, or died, is no longer drawn, picked or named.
    bool IsLive() const { return !m_meshToken.expired(); }
    // The text of the part's name; false (the text untouched) for a primitive no longer live.
    bool GetName(std::wstring& text) const;
    // The grid's triangles, or the polygon's points as a mesh without triangles; null when not
    // live.
    const MbGrid* GetGrid() const;
    const MbPolygon3D* GetPolygon() const;

private:
    friend class AuxMeshObject;
    AuxMeshPrimitive(int ownerId, std::weak_ptr<const MbGridMesh> mesh, std::size_t index,
                     bool grid)
        : m_ownerId(ownerId), m_meshToken(std::move(mesh)), m_index(index), m_grid(grid)
    {
    }

    int m_ownerId;
    std::weak_ptr<const MbGridMesh> m_meshToken;
    std::size_t m_index;
    bool m_grid;
};

class AuxMeshObject final : public IfPainter3D, public RcBaseSafe
{
public:
    static constexpr unsigned InterfaceId = 2396;

    explicit AuxMeshObject(int id);
    ~AuxMeshObject() override;

    void* QueryInterfaceCast(unsigned id) const override;
    ObjectClass GetObjClass() const override { return auxMeshClass; }
    // Draws every grid and polygon at the placement, visible or not (the visible flag is the
    // callers').
    void OGLDrawing(D3Draw& tool) const;
    // Offers the unnamed grids and polygons as the object, then its primitives, to a ray pass at
    // the placement; nothing when not pickable.
    void Selection(D3Draw& tool) const;

    int GetId() const { return m_id; }
    // Replaces the mesh and makes a primitive for every named grid, then every named polygon.
    void SetMesh(SPtr<const MbGridMesh> mesh);
    SPtr<const MbGridMesh> GetMesh() const { return m_mesh; }
    const std::vector<SPtr<AuxMeshPrimitive>>& GetPrimitives() const { return m_primitives; }
    // Whether a primitive of this object carries the name (MbName's text form).
    bool ExistPrimitive(int id, const std::wstring& name) const;

    bool IsPickable() const { return m_pickable; }
    void SetPickable(bool on) { m_pickable = on; }
    bool IsObjectVisible() const { return m_visible; }
    void SetObjectVisible(bool on) { m_visible = on; }
    const MbMatrix3D& GetPlacement() const { return m_placement; }
    void SetPlacement(const MbMatrix3D& placement) { m_placement = placement; }
    const AdvancedColor& GetAdvancedColor() const { return m_color; }
    void SetAdvancedColor(const AdvancedColor& color) { m_color = color; }
    // The mesh's box at the placement; nothing without a mesh.
    void AddYourGabaritTo(MbCube& box) const;

private:
    void ReleasePrimitives();

    int m_id;
    bool m_pickable = true;
    bool m_visible = true;
    MbMatrix3D m_placement;
    AdvancedColor m_color;
    SPtr<const MbGridMesh> m_mesh;
    // Shared with the primitives (as weak) to tell them the mesh they were cut from is gone.
    std::shared_ptr<const MbGridMesh> m_meshToken;
    std::vector<SPtr<AuxMeshPrimitive>> m_primitives;
};

// A part's name counts when it is not empty and not the single element 0.
bool IsNamedMeshPart(const MbName& name);
