#include "draw3d/D3Draw.h"

#include <cmath>

namespace {

D3Draw* g_current = nullptr;

} // namespace

D3Draw::~D3Draw()
{
    if (g_current == this)
        g_current = nullptr;
}

D3Draw* D3Draw::GetCurrent()
{
    return g_current;
}

void D3Draw::MakeCurrent()
{
    g_current = this;
    Record("MakeCurrent");
}

void D3Draw::MakeNoCurrent()
{
    g_current = nullptr;
}

D3DrawState D3Draw::GetState() const
{
    D3DrawState state;
    state.attributes = m_attributes;
    state.pen = m_pen;
    state.modelMatrix = m_data.GetModelMatrix();
    state.sketchMatrix = m_sketchMatrix;
    state.componentDepth = m_components.size();
    state.component = GetCurrentComponent();
    state.immediate = m_immediate;
    state.group = m_groups > 0;
    state.temporary = m_temporary;
    state.orientation = m_orientation;
    state.transparency = m_transparency;
    return state;
}

void D3Draw::Record(const char* call, const void* object, std::int64_t value,
                    std::vector<double> args)
{
    if (m_log.IsEnabled())
        m_log.Add({call, object, value, GetState(), std::move(args)});
}

void D3Draw::SetDrawData(const DrawData3D& data)
{
    m_data = data;
    Record("SetDrawData");
}

void D3Draw::MatricesChanged()
{
    Record("MatricesChanged");
}

void D3Draw::SetAttributes(std::uint32_t attributes)
{
    m_attributes = attributes;
    Record("SetAttributes", nullptr, attributes);
}

void D3Draw::WantD3SystemPen(int logicOp, std::int32_t color, int width, int style)
{
    m_pen = {D3Pen::Kind::system, logicOp, color, width, style};
    Record("WantD3SystemPen", nullptr, color);
}

void D3Draw::WantPen(std::int32_t color, int width, int style)
{
    m_pen = {D3Pen::Kind::own, -1, color, width, style};
    Record("WantPen", nullptr, color);
}

void D3Draw::WantHidePen(int width, int style)
{
    m_pen = {D3Pen::Kind::hidden, -1, -1, width, style};
    Record("WantHidePen");
}

void D3Draw::PushComponent(IfSomething* component)
{
    m_components.push_back(component);
    Record("PushComponent", component);
}

void D3Draw::PopComponent()
{
    if (!m_components.empty())
        m_components.pop_back();
    Record("PopComponent");
}

IfSomething* D3Draw::GetCurrentComponent() const
{
    return m_components.empty() ? nullptr : m_components.back();
}

void D3Draw::SetSketchMatrix(const MbMatrix3D& matrix)
{
    m_sketchMatrix = matrix;
    Record("SetSketchMatrix");
}

void D3Draw::SetImmediateDraw(bool on)
{
    m_immediate = on;
    Record("SetImmediateDraw", nullptr, on);
}

void D3Draw::Flush()
{
    Record("Flush");
}

void D3Draw::BeginGroup()
{
    ++m_groups;
    Record("BeginGroup");
}

void D3Draw::EndGroup()
{
    if (m_groups > 0)
        --m_groups;
    Record("EndGroup");
}

void D3Draw::SetTemporary(bool on)
{
    m_temporary = on;
    Record("SetTemporary", nullptr, on);
}

void D3Draw::SetOrientation(bool on)
{
    m_orientation = on;
    Record("SetOrientation", nullptr, on);
}

void D3Draw::SetTransparency(double value)
{
    m_transparency = value;
    Record("SetTransparency");
}

void D3Draw::BeginObjectDrawing(const IfSomething* object)
{
    Record("BeginObjectDrawing", object);
}

void D3Draw::EndObjectDrawing()
{
    Record("EndObjectDrawing");
}

void D3Draw::DrawObject(const IfSomething* object, int mode)
{
    Record("DrawObject", object, mode);
}

void D3Draw::NeedRender()
{
    Record("NeedRender");
}

void D3Draw::ReloadShaders()
{
    Record("ReloadShaders");
}

void D3Draw::WantPhantomPen(std::int32_t color, int style1, int style2)
{
    m_pen = {D3Pen::Kind::phantom, -1, color, style1, style2};
    Record("WantPhantomPen", nullptr, color);
}

void D3Draw::MoveTo(double x, double y)
{
    Record("MoveTo", nullptr, 0, {x, y});
}

void D3Draw::LineTo(double x, double y)
{
    Record("LineTo", nullptr, 0, {x, y});
}

void D3Draw::SetBlendedFill(bool on)
{
    Record("SetBlendedFill", nullptr, on);
}

void D3Draw::FillRect(int left, int top, int width, int height, std::uint32_t color, int flag)
{
    Record("FillRect", nullptr, color, {double(left), double(top), double(width), double(height),
                                        double(flag)});
}

void D3Draw::FillRegion(const std::vector<MbCartPoint>& points, std::uint32_t color,
                        std::int32_t penColor)
{
    std::vector<double> args;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MbCartPoint& a = points[i];
        const MbCartPoint& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        args.push_back(a.x);
        args.push_back(a.y);
    }
    args.push_back(std::abs(twiceArea) / 2.0);
    Record("FillRegion", nullptr, std::int64_t(color) | (std::int64_t(std::uint32_t(penColor)) << 32),
           std::move(args));
}

void D3Draw::BeginFrame()
{
    m_modelPass.clear();
    NextGeneration();
    Record("BeginFrame");
}

void D3Draw::DrawBody(const SPtr<const MbSolid>& body, const IfSomething* object)
{
    if (!body)
        return;
    m_modelPass.push_back(Place(body));
    Record("DrawBody", object);
}

void D3Draw::DrawGrid(const MbGridMesh& grid, const IfSomething* object)
{
    std::int64_t triangles = 0;
    for (const MbGrid& part : grid.grids)
        triangles += std::int64_t(part.triangles.GetTriangles().size());
    Record("DrawGrid", object, triangles);
}

void D3Draw::DrawMesh(const MbMesh& mesh, const IfSomething* object)
{
    if (!mesh.IsEmpty())
        Record("DrawMesh", object, std::int64_t(mesh.GetTriangles().size()));
}

void D3Draw::DrawPolyline(const std::vector<MbCartPoint3D>& points, const IfSomething* object)
{
    if (points.size() > 1)
        Record("DrawPolyline", object, std::int64_t(points.size()));
}
