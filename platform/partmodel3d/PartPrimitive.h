#pragma once
// A face, edge or vertex of built geometry, presented as a model object for picks and
// selections. It answers IfPrimitive and IfPainter3D (class 21 face, 22 edge, 23 vertex); a face
// answers IfAnySurface and IfPartFace too, an edge IfAnyCurve (the kernel edge's curve) and IfCuttableCurve, a
// vertex IfAnyPoint.
//
// Every find makes a new primitive; GetIdentity (the item's name on its geometry) tells the same
// item found again, for the selection and for the handles' equality.
//
// It keeps the geometry it lies on (the part's body as it was found, or an object's own item)
// and the component that holds the part, so it stays valid after a rebuild has replaced that
// geometry. Its owner (the object whose build made it: the object whose main name its name
// starts with) is looked up in the component's part when asked, so an owner removed since
// answers null. Counted (thread-safe); read on the model's thread.
#include <cstdint>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfCuttableCurve.h"
#include "partmodel3d/IfPartFace.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfPrimitive.h"

class PartObject;

namespace model {

class PartPrimitive final : public IfPrimitive,
                            public IfPainter3D,
                            public IfAnySurface,
                            public IfAnyCurve,
                            public IfAnyPoint,
                            public IfCuttableCurve,
                            public IfPartFace,
                            public RcBaseSafe
{
public:
    // The item lies on the solid; a body index of -1 says the solid is no body of the part but
    // the own geometry of the object whose id `holder` is (0 for a body of the part).
    PartPrimitive(IfComponent& component, SPtr<const MbSolid> solid, const MbTopologyItem& item,
                  ObjectClass cls, int bodyIndex, std::uint32_t holder);

    void* QueryInterfaceCast(unsigned id) const override;

    // Owner type 0 only; null for any other.
    IfSomething* GetOwnerSomething(int ownerType) const override;
    int GetBodyIndex() const override { return m_bodyIndex; }
    PrimitiveIdentity GetIdentity() const override;
    ObjectClass GetObjClass() const override { return m_class; }
    // Of a face; false for an edge or a vertex.
    bool IsPlanar() const override;
    // Of an edge, from its begin vertex to its end vertex; null for a face, a vertex or a pole.
    SPtr<const MbCurve3D> GetCurve() const override;
    // Of a vertex; the origin for a face or an edge.
    MbCartPoint3D GetCartPoint() const override;
    // An edge with a curve (no pole) may be cut into pieces; answered by edges only.
    bool IsCuttable() const override;
    // Of a face (answered by faces only).
    const MbFace* GetFace() const override;
    const MbSolid* GetFaceSolid() const override { return m_solid.get(); }

    // The geometry the primitive lies on, and the face, edge or vertex itself.
    const MbSolid& GetSolid() const { return *m_solid; }
    const MbTopologyItem& GetItem() const { return m_item; }

private:
    SPtr<IfComponent> m_component;
    SPtr<const MbSolid> m_solid;
    const MbTopologyItem& m_item;
    ObjectClass m_class;
    int m_bodyIndex;
    std::uint32_t m_holder;
};

// The face, edge or vertex of that name on the body of the component's part, as built up to the
// roll-back position (body index 0); null when the part has no body or the body no such item.
SPtr<PartPrimitive> FindBodyPrimitive(IfComponent& component, const MbName& name);

// The face, edge or vertex of that name on the object's own built geometry (its item: a sketch's
// regions, an operation's tool), which is no body of the part (body index -1); null when the
// object has no item or the item no such item.
SPtr<PartPrimitive> FindItemPrimitive(IfComponent& component, const PartObject& object,
                                      const MbName& name);

} // namespace model
