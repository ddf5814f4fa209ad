#include "partmodel3d/ComponentPasses.h"

#include "draw3d/D3DrawMatrixChanger.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/PickKind.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"

namespace model {

namespace {

SPtr<const MbSolid> BodyOf(const IfComponent& component)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? rebuild::GetBodyBefore(*part, nullptr) : SPtr<const MbSolid>();
}

MbMatrix3D PlacementOf(const IfComponent& sub)
{
    const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(&sub);
    return instance ? instance->GetPlacement().GetMatrixFrom() : MbMatrix3D();
}

// Runs `pass` on the component, then on each sub-component at its placement.
template <class Pass> void Walk(D3Draw& tool, IfComponent& component, const Pass& pass)
{
    tool.PushComponent(&component);
    pass(component);
    tool.PopComponent();
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        IfComponent* sub = component.GetSubComponent(i);
        if (!sub)
            continue;
        D3DrawMatrixChanger keep(tool);
        tool.GetDrawData().MultModelMatrix(PlacementOf(*sub), true);
        tool.MatricesChanged();
        Walk(tool, *sub, pass);
    }
}

ObjectClass ClassOf(MbLineHit::Kind kind)
{
    switch (kind) {
    case MbLineHit::Kind::face:
        return ObjectClass(21);
    case MbLineHit::Kind::edge:
        return ObjectClass(22);
    default:
        return ObjectClass(23);
    }
}

} // namespace

void DrawComponent(D3Draw& tool, IfComponent& component)
{
    Walk(tool, component, [&tool](IfComponent& c) {
        if (SPtr<const MbSolid> body = BodyOf(c))
            tool.DrawBody(body, &c);
    });
}

void SelectComponent(D3Draw& tool, IfComponent& component)
{
    Walk(tool, component, [&tool](IfComponent& c) {
        SPtr<const MbSolid> body = BodyOf(c);
        if (!body)
            return;
        if (tool.IsBoxSelection()) {
            const DetailSolid& solid = c.ReturnPartRebuildResult()->GetDetailSolid();
            for (unsigned id : solid.GetFinalShellThreadIds()) {
                ShellThread* thread = solid.GetById(id);
                if (!thread || !thread->GetSolid())
                    continue;
                MbCube box;
                thread->GetSolid()->AddGabaritTo(box);
                tool.SelectObjectBox(SPtr<IfSomething>(static_cast<IfShellThreadWrapper*>(thread)),
                                     box);
            }
            return;
        }
        tool.SelectBody(body, [&c, body](const MbTopologyItem& item, MbLineHit::Kind kind) {
            const ObjectClass cls = ClassOf(kind);
            SPtr<IfSomething> primitive(static_cast<IfPrimitive*>(
                new PartPrimitive(c, body, item, cls, 0, 0)));
            return SelectionItem{primitive, GetPickKind(cls)};
        });
    });
}

void AddComponentGabarit(const IfComponent& component, MbCube& box)
{
    if (SPtr<const MbSolid> body = BodyOf(component))
        body->AddGabaritTo(box);
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        const IfComponent* sub = component.GetSubComponent(i);
        if (!sub)
            continue;
        MbCube subBox;
        AddComponentGabarit(*sub, subBox);
        if (!subBox.IsEmpty())
            box.Include(subBox.Transform(PlacementOf(*sub)));
    }
}

} // namespace model
