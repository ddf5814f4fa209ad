// The draw context the visual editor prepares, the selection pass it runs for the windows'
// picks, and its phantoms.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include "draw3d/ComponentDrawContext.h"
#include "draw3d/D3DrawMatrixChanger.h"
#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/IfDisplayOptions.h"

void D3DocumentVisualEditor::PrepareContext(ComponentDrawContext& context) const
{
    context.SetCurvatureTool(m_curvatureTool.get());
    context.SetDeviationTool(m_deviationTool.get());
    context.ClearFilters();
    if (m_insulation)
        context.AddFilter(m_insulation.get());
    if (const std::shared_ptr<AuxDrawFilter> hidden = m_meshManager->GetDrawFilter())
        context.AddFilter(hidden.get());
}

void D3DocumentVisualEditor::EditorSelection(D3Draw& tool, const RayPickerParams*)
{
    SPtr<IfComponent> top(GetTopComponent(false));
    if (!top)
        return;
    const bool pickTemporaries = GetDisplayOption(top.get(), displayoption::overlays);
    const bool wholeModel = GetDisplayOption(top.get(), displayoption::modelSelection) ||
                            GetDisplayOption(top.get(), displayoption::modelSelection2);
    ComponentDrawContext context(top.get(), tool);
    context.SetInPlace(IsInPlaceMode(nullptr));
    PrepareContext(context);
    m_meshManager->MeshSelection(tool);
    if (wholeModel)
        model::SelectComponent(context, *top);
    else if (const SPtr<IfDisplayOptions> options{QueryInterface<IfDisplayOptions>(top.get())})
        options->Selection(tool);
    // Of what is offered in the edit component only the choose-temporaries are made yet (no
    // objects are drawn in the screen's plane, parts keep no containers of pickable sketches).
    IfComponent* edit = GetEditComponent(false);
    if (!edit || !pickTemporaries)
        return;
    context.SetComponent(edit);
    // The choose-temporaries, seen in the edit component (or through their own component).
    const DrawData3D outer = tool.GetDrawData();
    D3DrawMatrixChanger keepEdit(tool);
    MbMatrix3D editMatrix;
    if (ContextMatrix(CompTrObject<IfPainter3D>(nullptr, edit, edit), editMatrix)) {
        tool.GetDrawData().MultModelMatrix(editMatrix, true);
        tool.MatricesChanged();
    }
    tool.PushComponent(edit);
    for (std::size_t i = 0; i < m_chooseTmpObjects->Count(); ++i) {
        const CompTrObject<IfSomething> member = *(*m_chooseTmpObjects)[i];
        const SPtr<IfPainter3D> painter(QueryInterface<IfPainter3D>(member.obj));
        if (!painter || !member.component)
            continue;
        if (member.component == edit || member.component->IsSame(*edit)) {
            painter->Selection(context);
            continue;
        }
        // Its matrix carries it into the top component's space, where the pass began.
        D3DrawMatrixChanger keep(tool);
        tool.SetDrawData(outer);
        MbMatrix3D matrix;
        const CompTrObject<IfPainter3D> seen(painter.get(), member.component,
                                             member.editComponent ? member.editComponent : edit);
        if (ContextMatrix(seen, matrix)) {
            tool.GetDrawData().MultModelMatrix(matrix, true);
            tool.MatricesChanged();
        }
        tool.PushComponent(member.component);
        painter->Selection(context);
        tool.PopComponent();
    }
    tool.PopComponent();
}

void D3DocumentVisualEditor::DrawOGLPhantoms(D3Draw& tool)
{
    if (m_phantoms->Count() == 0)
        return;
    ComponentDrawContext context(GetEditComponent(false), tool);
    for (std::size_t i = 0; i < m_phantoms->Count(); ++i) {
        const SPtr<IfPainter3D> painter(QueryInterface<IfPainter3D>((*m_phantoms)[i]->obj));
        if (painter)
            painter->OGLDrawing(3, context);
    }
}
