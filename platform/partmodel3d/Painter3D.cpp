#include "partmodel3d/IfPainter3D.h"

#include "draw3d/ComponentDrawContext.h"
#include "draw3d/D3Draw.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PickKind.h"

void IfPainter3D::Selection(const ComponentDrawContext& context) const
{
    const IfAnyCurve* curve = QueryInterface<IfAnyCurve>(this);
    const SPtr<const MbCurve3D> geometry = curve ? curve->GetCurve() : nullptr;
    if (geometry)
        context.GetTool().SelectCurve(SPtr<IfSomething>(const_cast<IfPainter3D*>(this)), *geometry,
                                      model::GetPickKind(*this));
}

void IfPainter3D::OGLDrawing(int viewMode, const ComponentDrawContext& context) const
{
    D3Draw& tool = context.GetTool();
    tool.PushComponent(context.GetComponent());
    tool.DrawObject(this, viewMode);
    tool.PopComponent();
}

void IfPainter3D::ClearDrawData(unsigned, bool) {}
