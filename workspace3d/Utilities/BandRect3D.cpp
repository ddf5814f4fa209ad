#include "workspace3d/Utilities/BandRect3D.h"

#include "diagkit/Assert.h"
#include "workspace3d/Editor/IfD3DrawManager.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

#include <cmath>
#include <cstdlib>

namespace {

// The band as the editor's draw manager keeps it: its painter part in the edit component.
CompTrObject<IfPainter3D> AsTemporary(const D3ShowRect& band, IfD3VisualEditor& editor)
{
    const IfD3Editor* d3 = QueryInterface<IfD3Editor>(&editor);
    IfComponent* edit = d3 ? d3->GetEditComponent(false) : nullptr;
    return CompTrObject<IfPainter3D>(
        static_cast<IfPainter3D*>(const_cast<D3ShowRect*>(&band)), edit, edit);
}

IfD3DrawManager* DrawManagerOf(IfD3VisualEditor* editor)
{
    return editor ? QueryInterface<IfD3DrawManager>(editor) : nullptr;
}

int Round(double value)
{
    return int(std::lround(value));
}

} // namespace

void* D3ShowRect::QueryInterfaceCast(unsigned id) const
{
    if (id == IfD3ShowRect::InterfaceId)
        return static_cast<IfD3ShowRect*>(const_cast<D3ShowRect*>(this));
    return AuxiliaryObject3D::QueryInterfaceCast(id);
}

SPtr<AuxiliaryObject3D> D3ShowRect::Duplicate() const
{
    return SPtr<AuxiliaryObject3D>(new D3ShowRect);
}

void D3ShowRect::DrawOutline(D3Draw& tool) const
{
    tool.MoveTo(m_rect.x1, m_rect.y2);
    tool.LineTo(m_rect.x2, m_rect.y2);
    tool.LineTo(m_rect.x2, m_rect.y1);
    tool.LineTo(m_rect.x1, m_rect.y1);
    tool.LineTo(m_rect.x1, m_rect.y2);
}

void D3ShowRect::GDIDrawing(D3Draw& tool, int, const ComponentDrawContext&) const
{
    DrawOutline(tool);
}

void D3ShowRect::SetFirstPoint(int x, int y)
{
    m_rect.x1 = x;
    m_rect.y1 = y;
}

void D3ShowRect::SetSecondPoint(int x, int y)
{
    m_rect.x2 = x;
    m_rect.y2 = y;
}

void D3ShowRect::SetBothPoints(int x, int y)
{
    SetFirstPoint(x, y);
    SetSecondPoint(x, y);
}

void D3ShowRect::AttachToEditor(IfD3VisualEditor* editor)
{
    if (IfD3DrawManager* draw = DrawManagerOf(editor))
        draw->AddTmpObj(AsTemporary(*this, *editor));
}

void D3ShowRect::DetachFromEditor(IfD3VisualEditor* editor)
{
    if (IfD3DrawManager* draw = DrawManagerOf(editor))
        draw->DetachTmpObj(AsTemporary(*this, *editor));
}

void D3ShowRect::SetShowPhantom(IfD3VisualEditor* editor, bool show)
{
    IfD3DrawManager* draw = DrawManagerOf(editor);
    if (!draw || IsObjectVisible() == show)
        return;
    SetObjectVisible(show);
    draw->DrawGDIPhantomInAllViews(AsTemporary(*this, *editor));
}

void D3ShowRect::Move(double dx, double dy)
{
    m_rect.x1 += Round(dx);
    m_rect.x2 += Round(dx);
    m_rect.y1 += Round(dy);
    m_rect.y2 += Round(dy);
}

void D3ShowRect::Scale(double factor, const Point_<int>&)
{
    m_rect.x1 = Round((m_rect.x1 - m_rect.x2) * factor + m_rect.x2);
    m_rect.y1 = Round((m_rect.y1 - m_rect.y2) * factor + m_rect.y2);
}

void D3ShowRect::SetAsTmpObject(IfD3VisualEditor* editor, bool add)
{
    IfD3DrawManager* draw = DrawManagerOf(editor);
    if (!VX_ASSERT_AS(draw, "(0)"))
        return;
    if (add)
        draw->AddTmpObj(AsTemporary(*this, *editor));
    else
        draw->DetachTmpObj(AsTemporary(*this, *editor));
    SetShowPhantom(editor, add);
}

namespace SelectionBand {

SPtr<D3ShowRect> RectBand::Create()
{
    return SPtr<D3ShowRect>(new RectBand);
}

void RectBand::GDIDrawing(D3Draw& tool, int, const ComponentDrawContext&) const
{
    const Type type = GetBandType(GetRect());
    FillBandRect(GetRect(), tool, GetFillColor(type));
    const DCPen pen = GetPhantomPen(type);
    tool.WantPhantomPen(GetPhantomColor(type), pen.style1, pen.style2);
    DrawOutline(tool);
}

void RectBand::FillBandRect(const Rect_<int>& rect, D3Draw& tool, std::uint32_t color) const
{
    tool.SetBlendedFill(true);
    tool.FillRect(std::min(rect.x1, rect.x2), std::min(rect.y1, rect.y2),
                  std::abs(rect.x2 - rect.x1), std::abs(rect.y2 - rect.y1), color, 1);
    tool.SetBlendedFill(false);
}

} // namespace SelectionBand
