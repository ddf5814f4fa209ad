// What the visual editor draws over the model, the pens of its drawing modes, and the selection
// pass it runs for the windows' picks.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfDisplayOptions.h"
#include "partmodel3d/PickKind.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "prefstore/EnvDrawOpt.h"
#include "uishell/D3ChooseIndex.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3Window.h"

namespace {

// Bits 2 to 18 and 20 of the tool's attribute word: the view's rendering attributes, which
// overlays are drawn without.
constexpr std::uint32_t overlayCleared = 0x0007FFFCu | 0x00100000u;
// Bits 2 to 20: what is given back after the overlay.
constexpr std::uint32_t overlayRestored = 0x001FFFFCu;

// Clears the rendering attributes for a scope and gives bits 2 to 20 back after it.
class OverlayAttributes
{
public:
    OverlayAttributes(D3Draw& tool, bool active) : m_tool(active ? &tool : nullptr)
    {
        if (!m_tool)
            return;
        m_saved = tool.GetAttributes();
        tool.SetAttributes(m_saved & ~overlayCleared);
    }
    ~OverlayAttributes()
    {
        if (m_tool)
            m_tool->SetAttributes((m_tool->GetAttributes() & ~overlayRestored) |
                                  (m_saved & overlayRestored));
    }
    OverlayAttributes(const OverlayAttributes&) = delete;
    OverlayAttributes& operator=(const OverlayAttributes&) = delete;

private:
    D3Draw* m_tool;
    std::uint32_t m_saved = 0;
};

// A painter's own colour: a body's is kept with the part's bodies; the model keeps none for
// other objects, whose colour is the undefined one.
std::int32_t SimpleColor(const IfPainter3D* painter, const IfComponent* component)
{
    const BodyProperties* body = component ? GetBodyProperties(*component, painter, false) : nullptr;
    return body ? body->colour.color : AdvancedColor::undefinedColor;
}

// Bit 24 of the tool's attribute word: the view shows no grid.
constexpr std::uint32_t gridOff = 1u << 24;

bool IsChooseMode(int mode)
{
    return mode >= D3ChooseIndex::chooseAdded && mode <= D3ChooseIndex::chooseAddedEnd;
}

} // namespace

void D3DocumentVisualEditor::SetPen(D3Draw& tool, dpGDIMode mode, const IfPainter3D* painter,
                                    const IfComponent* component) const
{
    const SelectOpts& select = tool.GetEdOpts().select;
    const int width = tool.GetEdOpts().IsThickLines() ? 2 : 1;
    switch (int(mode)) {
    case 0:
        if (GetCfgInvHighlight()) {
            tool.WantD3SystemPen(0, select.GetChooseColor3D(0), 1, 2);
            return;
        }
        tool.WantD3SystemPen(1, select.GetChooseColor3D(0), width, 0);
        return;
    case 1:
        tool.WantD3SystemPen(1, select.GetSelectColor(), width, 0);
        return;
    case 2:
        if (painter)
            tool.WantPen(SimpleColor(painter, component), 1, 0);
        return;
    case 3:
        tool.WantHidePen(1, 0);
        return;
    case 4:
        tool.WantD3SystemPen(1, select.GetChooseColor3D(0), width, 0);
        return;
    case 5:
        tool.WantD3SystemPen(1, GetEnvDrawOpt().phantomColor, GetEnvDrawOpt().phantomWidth,
                             GetEnvDrawOpt().phantomStyle);
        return;
    default:
        break;
    }
    VX_ASSERT_AS(IsChooseMode(mode), "(mode >= dpGDIMode::dp_ChooseAdded && mode <= "
                                     "dpGDIMode::dp_ChooseAddedEnd)");
    int index = 0;
    if (D3ChooseIndex::Convert(mode, index))
        tool.WantD3SystemPen(1, select.GetChooseColor3D(index), width, 0);
}

bool D3DocumentVisualEditor::ContextMatrix(const CompTrObject<IfPainter3D>& object,
                                           MbMatrix3D& matrix) const
{
    const IfComponent* top = GetTopComponent(false);
    if (!object.editComponent || !top || !object.component ||
        top == object.component || top->IsSame(*object.component))
        return false;
    // The context component's placement into the top.
    matrix.Init();
    for (const IfComponent* c = object.editComponent; c && c != top; c = c->GetOwnerComponent())
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c)) {
            MbMatrix3D up;
            up.Init(matrix, instance->GetPlacement().GetMatrixFrom());
            matrix = up;
        }
    return true;
}

void D3DocumentVisualEditor::DrawComponentObject(D3Draw& tool,
                                                 const CompTrObject<IfPainter3D>& object,
                                                 dpGDIMode mode, const MbMatrix3D* matrix) const
{
    if (!object.obj || !object.component)
        return;
    model::DrawComponentObject(tool, *object.component, *object.obj, mode, matrix);
}

void D3DocumentVisualEditor::DrawObjectInCurrView(D3Draw& tool,
                                                  const CompTrObject<IfPainter3D>& object,
                                                  dpGDIMode mode)
{
    if (!object.obj || !object.component)
        return;
    tool.BeginObjectDrawing(object.obj);
    SetPen(tool, mode, object.obj, object.component);
    {
        OverlayAttributes attributes(tool, mode != 0);
        MbMatrix3D matrix;
        const bool withMatrix = ContextMatrix(object, matrix);
        DrawComponentObject(tool, object, mode, withMatrix ? &matrix : nullptr);
    }
    tool.EndObjectDrawing();
}

void D3DocumentVisualEditor::DrawGroupInCurrView(D3Draw& tool, const D3EditorGroup& group,
                                                 dpGDIMode mode, bool fixedMode,
                                                 const D3EditorGroup* otherGroup,
                                                 dpGDIMode otherMode)
{
    if (group.Count() == 0)
        return;
    OverlayAttributes attributes(tool, true);
    const bool contextMode = mode == 1 || mode == 4 || IsChooseMode(mode);
    for (std::size_t i = 0; i < group.Count(); ++i) {
        const CompTrObject<IfSomething> member = *group[i];
        IfPainter3D* painter = QueryInterface<IfPainter3D>(member.obj);
        if (!member.obj || !member.component || !painter)
            continue;
        dpGDIMode penMode = mode;
        // The document hides no objects yet: a visible member takes its own colour.
        if (!fixedMode)
            penMode = otherGroup && otherGroup->IsExist(member) ? otherMode
                      : IsVisibleWrapper(member)                ? dpGDIMode(2)
                                                                : dpGDIMode(3);
        SetPen(tool, penMode, painter, member.component);
        CompTrObject<IfPainter3D> drawn(painter, member.component, member.editComponent);
        static_cast<CompTrObjectInfo&>(drawn) = member;
        MbMatrix3D matrix;
        bool withMatrix = false;
        if (contextMode) {
            if (!drawn.editComponent)
                drawn.editComponent = GetEditComponent(false);
            withMatrix = ContextMatrix(drawn, matrix);
        }
        DrawComponentObject(tool, drawn, mode, withMatrix ? &matrix : nullptr);
    }
}

void D3DocumentVisualEditor::DrawTmpObjectsInCurrView(D3Draw& tool)
{
    DrawGroupInCurrView(tool, *m_tmpObjects, dpGDIMode(5), true, nullptr, dpGDIMode(0));
}

void D3DocumentVisualEditor::DrawEditGroupInCurrView(D3Draw& tool, bool fixedMode)
{
    if (D3EditorGroup* group = GetEditGroup())
        DrawGroupInCurrView(tool, *group, dpGDIMode(1), fixedMode, nullptr, dpGDIMode(0));
}

void D3DocumentVisualEditor::EditorFrontDrawing(D3Window& window)
{
    D3Draw& tool = window.GetD3Tool();
    const SPtr<IfComponent> top(GetTopComponent(false));
    const bool overlays = GetDisplayOption(top.get(), displayoption::overlays);
    if (GetDisplayOption(top.get(), displayoption::grid)) {
        window.EnableGrid(!(tool.GetAttributes() & gridOff));
        window.GetGrid()->Paint(1, false);
    }
    // A planar editor in 3D (a sketch) would draw here: sketch mode is not there yet.
    if (overlays) {
        DrawTmpObjectsInCurrView(tool);
        for (const CompTrObject<IfPainter3D>& object : m_highlighted)
            DrawObjectInCurrView(tool, object, dpGDIMode(0));
    }
    const SPtr<IfDisplayOptions> options(QueryInterface<IfDisplayOptions>(top.get()));
    if (options && options->GetOption(displayoption::ownOverlay)) {
        // The options draw in model space: the orientation follows a mirroring model matrix.
        const bool orientation = tool.GetOrientation();
        tool.SetOrientation(tool.GetDrawData().GetModelMatrix().GetFlag() & MB_LEFT);
        options->DrawOverlay(tool);
        tool.SetOrientation(orientation);
    }
}

void D3DocumentVisualEditor::DrawObjectInAllViews(const CompTrObject<IfPainter3D>& object,
                                                  dpGDIMode mode)
{
    if (!object.obj || !object.component)
        return;
    for (ItChildClient* view : m_paintManager.GetViews()) {
        auto* window = dynamic_cast<D3Window*>(view);
        if (!window)
            continue;
        window->InitDrawing();
        D3Draw& tool = window->GetD3Tool();
        tool.SetImmediateDraw(true);
        DrawObjectInCurrView(tool, object, mode);
        tool.Flush();
        window->EndDrawing();
    }
}

void D3DocumentVisualEditor::Hightlight(const std::vector<CompTrObject<IfPainter3D>>& objects)
{
    const bool same = objects.size() == m_highlighted.size() &&
                      std::equal(objects.begin(), objects.end(), m_highlighted.begin(),
                                 [](const auto& a, const auto& b) { return a == b; });
    if (same)
        return;
    m_highlighted = objects;
    Redraw(6);
}

void D3DocumentVisualEditor::Hightlight(const CompTrObject<IfPainter3D>* object)
{
    if (object && object->obj && object->component)
        Hightlight(std::vector<CompTrObject<IfPainter3D>>{*object});
    else
        Hightlight(std::vector<CompTrObject<IfPainter3D>>{});
}

void D3DocumentVisualEditor::Redraw(int drawType)
{
    for (ItChildClient* view : m_paintManager.GetViews())
        if (auto* window = dynamic_cast<D3Window*>(view))
            window->RedrawView(drawType);
}
