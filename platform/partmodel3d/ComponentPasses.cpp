#include "partmodel3d/ComponentPasses.h"

#include "draw3d/D3DrawMatrixChanger.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/DrawFilter.h"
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

bool Enters(const std::vector<DrawFilter*>& filters, const IfComponent& component)
{
    for (DrawFilter* filter : filters)
        if (!filter->StartComponentFilter(component))
            return false;
    return true;
}

bool Passes(const std::vector<DrawFilter*>& filters, const IfSomething& object,
            IfComponent& component)
{
    if (filters.empty())
        return true;
    const CompTrObject<const IfSomething> seen(&object, &component, &component);
    for (const DrawFilter* filter : filters)
        if (!filter->Pass(seen))
            return false;
    return true;
}

// Runs `pass` on the component, then on each sub-component at its placement; only into the
// components the filters let through.
template <class Pass>
void Walk(D3Draw& tool, const std::vector<DrawFilter*>& filters, IfComponent& component,
          const Pass& pass)
{
    if (!Enters(filters, component))
        return;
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
        Walk(tool, filters, *sub, pass);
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
    Walk(tool, {}, component, [&tool](IfComponent& c) {
        SPtr<const MbSolid> body = BodyOf(c);
        if (!body)
            return;
        tool.DrawBody(body, &c);
        if (SPtr<const MbGridMesh> grid = c.ReturnPartRebuildResult()->GetDetailSolid().GetGrid(body))
            tool.DrawGrid(*grid, &c);
    });
}

void DrawComponentObject(D3Draw& tool, IfComponent& component, const IfSomething& object,
                         int mode, const MbMatrix3D* matrix)
{
    D3DrawMatrixChanger keep(tool);
    if (matrix) {
        tool.GetDrawData().MultModelMatrix(*matrix, true);
        tool.MatricesChanged();
    }
    tool.PushComponent(&component);
    tool.DrawObject(&object, mode);
    tool.PopComponent();
}

void SelectComponent(D3Draw& tool, IfComponent& component)
{
    SelectComponent(ComponentDrawContext(&component, tool), component);
}

void SelectComponent(const ComponentDrawContext& context, IfComponent& component)
{
    D3Draw& tool = context.GetTool();
    const std::vector<DrawFilter*>& filters = context.GetFilters();
    Walk(tool, filters, component, [&tool, &filters](IfComponent& c) {
        SPtr<const MbSolid> body = BodyOf(c);
        if (!body)
            return;
        if (tool.IsBoxSelection()) {
            const DetailSolid& solid = c.ReturnPartRebuildResult()->GetDetailSolid();
            for (unsigned id : solid.GetFinalShellThreadIds()) {
                ShellThread* thread = solid.GetById(id);
                if (thread && thread->GetSolid() &&
                    Passes(filters, *static_cast<IfShellThreadWrapper*>(thread), c))
                    tool.SelectBodyBox(
                        SPtr<IfSomething>(static_cast<IfShellThreadWrapper*>(thread)),
                        thread->GetSolid());
            }
            return;
        }
        tool.SelectBody(body, [&c, body, &filters](const MbTopologyItem& item,
                                                   MbLineHit::Kind kind) {
            const ObjectClass cls = ClassOf(kind);
            SPtr<IfSomething> primitive(static_cast<IfPrimitive*>(
                new PartPrimitive(c, body, item, cls, 0, 0)));
            if (!Passes(filters, *primitive, c))
                return SelectionItem{};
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
