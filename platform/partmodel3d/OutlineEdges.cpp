#include "partmodel3d/OutlineEdges.h"

#include "basekit/RcBase.h"
#include "geomix/operations/OutlineEdges.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfPartFace.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/ObjectKinds.h"

namespace {

class OutlineEdge final : public IfRefObject, public IfAnyCurve, public IfPainter3D, public RcBaseSafe
{
public:
    OutlineEdge(SPtr<IfSomething> face, SPtr<const MbCurve3D> curve, const MbName& name)
        : m_face(std::move(face)), m_curve(std::move(curve)), m_name(name)
    {
    }

    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<OutlineEdge*>(this);
        switch (id) {
        case 0:
        case iid::IfRefObject:
            return static_cast<IfRefObject*>(self);
        case iid::IfAnyCurve:
            return static_cast<IfAnyCurve*>(self);
        case iid::IfPainter3D:
            return static_cast<IfPainter3D*>(self);
        default:
            return nullptr;
        }
    }
    const MbName& GetId() const override { return m_name; }
    unsigned GetObjType() const override { return otype::OutlineEdge; }
    SPtr<const MbCurve3D> GetCurve() const override { return m_curve; }
    ObjectClass GetObjClass() const override { return ObjectClass(22); }

    const IfSomething* GetFace() const { return m_face.get(); }

private:
    SPtr<IfSomething> m_face;
    SPtr<const MbCurve3D> m_curve;
    MbName m_name;
};

} // namespace

namespace model {

std::vector<SPtr<IfSomething>> CreateOutlineEdges(const CompTrObject<IfSomething>& face,
                                                  const MbVector3D& direction,
                                                  unsigned mathVersion)
{
    std::vector<SPtr<IfSomething>> edges;
    const IfPartFace* part = QueryInterface<IfPartFace>(face.obj);
    if (!part || !part->GetFace() || !part->GetFaceSolid())
        return edges;
    std::vector<SPtr<const MbCurve3D>> curves;
    if (::CreateOutlineEdges(*part->GetFaceSolid(), *part->GetFace(), direction, mathVersion,
                             curves) != rt_Success)
        return edges;
    const MbName& name = part->GetFace()->GetName();
    for (SPtr<const MbCurve3D>& curve : curves)
        edges.push_back(SPtr<IfSomething>(static_cast<IfRefObject*>(
            new OutlineEdge(SPtr<IfSomething>(face.obj), std::move(curve), name))));
    return edges;
}

} // namespace model

bool IsFaceOwnerOfOutlineEdge(const IfSomething* face, const IfSomething* edge)
{
    const auto* outline = dynamic_cast<const OutlineEdge*>(QueryInterface<IfRefObject>(edge));
    const IfPartFace* owner = QueryInterface<IfPartFace>(face);
    const IfPartFace* made = outline ? QueryInterface<IfPartFace>(outline->GetFace()) : nullptr;
    return owner && made && owner->GetFace() == made->GetFace();
}
