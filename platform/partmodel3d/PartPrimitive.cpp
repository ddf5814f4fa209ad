#include "partmodel3d/PartPrimitive.h"

#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

namespace model {
namespace {

constexpr ObjectClass faceClass{21}, edgeClass{22}, vertexClass{23};

SPtr<PartPrimitive> FindOn(IfComponent& component, SPtr<const MbSolid> solid, const MbName& name,
                           int bodyIndex, std::uint32_t holder)
{
    if (!solid)
        return {};
    if (const MbFace* face = solid->FindFaceByName(name))
        return SPtr<PartPrimitive>(
            new PartPrimitive(component, std::move(solid), *face, faceClass, bodyIndex, holder));
    if (const MbCurveEdge* edge = solid->FindEdgeByName(name))
        return SPtr<PartPrimitive>(
            new PartPrimitive(component, std::move(solid), *edge, edgeClass, bodyIndex, holder));
    if (const MbVertex* vertex = solid->FindVertexByName(name))
        return SPtr<PartPrimitive>(new PartPrimitive(component, std::move(solid), *vertex,
                                                     vertexClass, bodyIndex, holder));
    return {};
}

} // namespace

PartPrimitive::PartPrimitive(IfComponent& component, SPtr<const MbSolid> solid,
                             const MbTopologyItem& item, ObjectClass cls, int bodyIndex,
                             std::uint32_t holder)
    : m_component(&component), m_solid(std::move(solid)), m_item(item), m_class(cls),
      m_bodyIndex(bodyIndex), m_holder(holder)
{
}

PrimitiveIdentity PartPrimitive::GetIdentity() const
{
    return PrimitiveIdentity{m_bodyIndex, m_holder, m_item.GetName()};
}

void* PartPrimitive::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<PartPrimitive*>(this);
    switch (id) {
    case iid::IfSomething:
        return static_cast<IfSomething*>(static_cast<IfPrimitive*>(self));
    case iid::IfPrimitive:
        return static_cast<IfPrimitive*>(self);
    case iid::IfPainter3D:
        return static_cast<IfPainter3D*>(self);
    case iid::IfAnySurface:
        return m_class == faceClass ? static_cast<IfAnySurface*>(self) : nullptr;
    case iid::IfAnyCurve:
        return m_class == edgeClass ? static_cast<IfAnyCurve*>(self) : nullptr;
    case iid::IfAnyPoint:
        return m_class == vertexClass ? static_cast<IfAnyPoint*>(self) : nullptr;
    case iid::IfPartFace:
        return m_class == faceClass ? static_cast<IfPartFace*>(self) : nullptr;
    case iid::IfCuttableCurve:
        return m_class == edgeClass ? static_cast<IfCuttableCurve*>(self) : nullptr;
    default:
        return nullptr;
    }
}

bool PartPrimitive::IsPlanar() const
{
    const auto* face = dynamic_cast<const MbFace*>(&m_item);
    return face && face->GetSurface().IsPlanar();
}

SPtr<const MbCurve3D> PartPrimitive::GetCurve() const
{
    const auto* edge = dynamic_cast<const MbCurveEdge*>(&m_item);
    return edge ? edge->GetCurve() : nullptr;
}

MbCartPoint3D PartPrimitive::GetCartPoint() const
{
    const auto* vertex = dynamic_cast<const MbVertex*>(&m_item);
    return vertex ? vertex->GetCartPoint() : MbCartPoint3D();
}

const MbFace* PartPrimitive::GetFace() const
{
    return dynamic_cast<const MbFace*>(&m_item);
}

bool PartPrimitive::IsCuttable() const
{
    return GetCurve() != nullptr;
}

IfSomething* PartPrimitive::GetOwnerSomething(int ownerType) const
{
    const PartRebuildResult* part = m_component->ReturnPartRebuildResult();
    if (ownerType != 0 || !part)
        return nullptr;
    PartObject* owner = part->FindById(m_item.GetName().GetMainName());
    return owner ? static_cast<IfFeature*>(owner) : nullptr;
}

SPtr<PartPrimitive> FindBodyPrimitive(IfComponent& component, const MbName& name)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return {};
    return FindOn(component, rebuild::GetBodyBefore(*part, nullptr), name, 0, 0);
}

SPtr<PartPrimitive> FindItemPrimitive(IfComponent& component, const PartObject& object,
                                      const MbName& name)
{
    return FindOn(component, object.GetResult().item, name, -1, object.GetObjectId());
}

} // namespace model
