#include "workspace3d/Utilities/BandPolyline3D.h"

#include "diagkit/Assert.h"
#include "workspace3d/Editor/IfD3DrawManager.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

namespace {

IfD3DrawManager* DrawManagerOf(IfD3VisualEditor* editor)
{
    return editor ? QueryInterface<IfD3DrawManager>(editor) : nullptr;
}

} // namespace

BandPolyline3D::BandPolyline3D(IfD3VisualEditor* editor, SelectionBand::Type type)
    : m_type(type), m_editor(editor)
{
    ShowInEditor(true);
}

void* BandPolyline3D::QueryInterfaceCast(unsigned id) const
{
    if (id == IfBandPolyline::InterfaceId)
        return static_cast<IfBandPolyline*>(const_cast<BandPolyline3D*>(this));
    return AuxiliaryObject3D::QueryInterfaceCast(id);
}

SPtr<AuxiliaryObject3D> BandPolyline3D::Duplicate() const
{
    return SPtr<AuxiliaryObject3D>(new BandPolyline3D(m_editor, m_type));
}

void BandPolyline3D::ShowInEditor(bool show)
{
    IfD3DrawManager* draw = DrawManagerOf(m_editor);
    if (!VX_ASSERT_AS(draw, "(0)"))
        return;
    const IfD3Editor* d3 = QueryInterface<IfD3Editor>(m_editor);
    IfComponent* edit = d3 ? d3->GetEditComponent(false) : nullptr;
    const CompTrObject<IfPainter3D> self(static_cast<IfPainter3D*>(this), edit, edit);
    if (show)
        draw->AddTmpObj(self);
    else
        draw->DetachTmpObj(self);
    SetShowPhantom(show);
}

void BandPolyline3D::SetShowPhantom(bool show)
{
    IfD3DrawManager* draw = DrawManagerOf(m_editor);
    if (!draw || IsObjectVisible() == show)
        return;
    SetObjectVisible(show);
    const IfD3Editor* d3 = QueryInterface<IfD3Editor>(m_editor);
    IfComponent* edit = d3 ? d3->GetEditComponent(false) : nullptr;
    draw->DrawGDIPhantomInAllViews(
        CompTrObject<IfPainter3D>(static_cast<IfPainter3D*>(this), edit, edit));
}

void BandPolyline3D::SetPoints(const std::vector<MbCartPoint>& points)
{
    if (&points != &m_points)
        m_points = points;
}

void BandPolyline3D::AddPoint(const MbCartPoint& point)
{
    SetShowPhantom(false);
    m_points.push_back(point);
    m_cursor = point;
    SetShowPhantom(true);
}

void BandPolyline3D::SetCursorPoint(const MbCartPoint& point)
{
    SetShowPhantom(false);
    m_cursor = point;
    SetShowPhantom(true);
}

void BandPolyline3D::Move(double dx, double dy)
{
    SetShowPhantom(false);
    for (MbCartPoint& p : m_points) {
        p.x += dx;
        p.y += dy;
    }
    m_cursor.x += dx;
    m_cursor.y += dy;
    SetShowPhantom(true);
}

void BandPolyline3D::Scale(double factor, const Point_<int>& centre)
{
    SetShowPhantom(false);
    for (MbCartPoint& p : m_points) {
        p.x = (p.x - centre.x) * factor + centre.x;
        p.y = (p.y - centre.y) * factor + centre.y;
    }
    SetShowPhantom(true);
}

void BandPolyline3D::GDIDrawing(D3Draw& tool, int, const ComponentDrawContext&) const
{
    const std::size_t n = m_points.size();
    if (n == 0)
        return;
    const SelectionBand::DCPen pen = SelectionBand::GetPhantomPen(m_type);
    if (n >= 3) {
        const std::int32_t color = SelectionBand::GetPhantomColor(m_type);
        tool.WantPhantomPen(color, pen.style1, 0);
        tool.FillRegion(m_points, 0xFF000000u, color);
        tool.MoveTo(m_points.back().x, m_points.back().y);
        for (const MbCartPoint& p : m_points)
            tool.LineTo(p.x, p.y);
    }
    // The rubber lines to the cursor.
    tool.WantPhantomPen(0, pen.style1, 2);
    tool.MoveTo(m_points.front().x, m_points.front().y);
    tool.LineTo(m_cursor.x, m_cursor.y);
    if (n == 1)
        return;
    tool.LineTo(m_points.back().x, m_points.back().y);
    if (n == 2)
        tool.LineTo(m_points.front().x, m_points.front().y);
}
