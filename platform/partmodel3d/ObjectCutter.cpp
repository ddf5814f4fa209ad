#include "partmodel3d/ObjectCutter.h"

#include "basekit/RcBase.h"
#include "geomix/operations/EdgePieces.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfCuttableCurve.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

namespace chain {
namespace {

class CurvePiece final : public IfCurvePiece,
                         public IfAnyCurve,
                         public IfPainter3D,
                         public RcBaseSafe
{
public:
    CurvePiece(const CompTrObject<IfSomething>& edge, SPtr<const MbCurve3D> curve, bool cut)
        : m_edge(edge), m_curve(std::move(curve)), m_cut{cut}
    {
    }

    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<CurvePiece*>(this);
        switch (id) {
        case 0:
        case iid::IfCurvePiece:
            return static_cast<IfCurvePiece*>(self);
        case iid::IfAnyCurve:
            return static_cast<IfAnyCurve*>(self);
        case iid::IfPainter3D:
            return static_cast<IfPainter3D*>(self);
        default:
            return nullptr;
        }
    }
    CutData GetCutData() const override { return m_cut; }
    const CompTrObject<IfSomething>& GetEdge() const override { return m_edge.handle; }
    SPtr<const MbCurve3D> GetCurve() const override { return m_curve; }
    ObjectClass GetObjClass() const override { return ObjectClass(22); }

private:
    // The edge's handle, with its object kept alive.
    struct Held
    {
        explicit Held(const CompTrObject<IfSomething>& edge) : handle(edge), keep(edge.obj) {}
        CompTrObject<IfSomething> handle;
        SPtr<IfSomething> keep;
    } m_edge;
    SPtr<const MbCurve3D> m_curve;
    CutData m_cut;
};

// The placement of a component in the top: the instances' placements from it up to the top.
MbMatrix3D PlacementInTop(const IfComponent* component, const IfComponent* top)
{
    MbMatrix3D matrix;
    for (const IfComponent* c = component; c && c != top; c = c->GetOwnerComponent()) {
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c)) {
            MbMatrix3D up;
            up.Init(matrix, instance->GetPlacement().GetMatrixFrom());
            matrix = up;
        }
    }
    return matrix;
}

SPtr<const MbSolid> BodyOf(const IfComponent& component)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? model::rebuild::GetBodyBefore(*part, nullptr) : SPtr<const MbSolid>();
}

void CollectBodies(IfComponent& component, const MbMatrix3D& placement,
                   const ObjectPredicate& visible, std::vector<SPtr<const MbSolid>>& keep,
                   std::vector<MbPlacedSolid>& bodies)
{
    if (SPtr<const MbSolid> body = BodyOf(component)) {
        keep.push_back(body);
        bodies.push_back({body.get(), placement});
    }
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        IfComponent* sub = component.GetSubComponent(i);
        if (!sub || (visible && !visible(CompTrObject<IfSomething>(sub, &component))))
            continue;
        MbMatrix3D subPlacement;
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(sub))
            subPlacement.Init(instance->GetPlacement().GetMatrixFrom(), placement);
        else
            subPlacement = placement;
        CollectBodies(*sub, subPlacement, visible, keep, bodies);
    }
}

} // namespace

ObjectCutter::ObjectCutter(IfComponent& top, IfComponent& editComponent, bool cutMode,
                           ObjectPredicate visibleReferenceable, ObjectPredicate visible)
    : m_top(&top), m_edit(&editComponent), m_cutMode(cutMode),
      m_visibleReferenceable(std::move(visibleReferenceable)), m_visible(std::move(visible))
{
}

CompWrObject<IfSomething> ObjectCutter::GetPiece(const CompTrObject<IfSomething>& edge,
                                                 const MbAxis3D& line) const
{
    const auto* primitive = dynamic_cast<const model::PartPrimitive*>(
        QueryInterface<IfPrimitive>(edge.obj));
    const auto* kernelEdge =
        primitive ? dynamic_cast<const MbCurveEdge*>(&primitive->GetItem()) : nullptr;
    if (!m_cutMode || !kernelEdge || !edge.component ||
        (m_visibleReferenceable && !m_visibleReferenceable(edge)))
        return {};
    std::vector<SPtr<const MbSolid>> keep;
    std::vector<MbPlacedSolid> bodies;
    CollectBodies(*m_top, MbMatrix3D(), m_visible, keep, bodies);
    const MbMatrix3D editInTop = PlacementInTop(m_edit, m_top);
    MbEdgePiece piece;
    if (CutEdgePiece(primitive->GetSolid(), *kernelEdge, PlacementInTop(edge.component, m_top),
                     bodies, editInTop.Apply(line.GetOrigin()), editInTop.Apply(line.GetAxisZ()),
                     piece) != rt_Success)
        return {};
    CompWrObject<IfSomething> result;
    static_cast<CompTrObjectInfo&>(result) = edge;
    result.obj = SPtr<IfSomething>(
        static_cast<IfCurvePiece*>(new CurvePiece(edge, piece.curve, piece.cut)));
    result.component = edge.component;
    result.editComponent = edge.editComponent;
    return result;
}

std::unique_ptr<ObjectCutter> CreateObjectCutter(IfComponent& top, IfComponent& editComponent,
                                                 bool cutMode, ObjectPredicate visibleReferenceable,
                                                 ObjectPredicate visible)
{
    return std::make_unique<ObjectCutter>(top, editComponent, cutMode,
                                          std::move(visibleReferenceable), std::move(visible));
}

std::vector<CompTrObject<IfSomething>> GetEdgesFromWrap(const CompTrObject<IfSomething>& object)
{
    if (QueryInterface<IfCuttableCurve>(object.obj))
        return {object};
    return {};
}

} // namespace chain
