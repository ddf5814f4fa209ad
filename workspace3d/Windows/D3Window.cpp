#include "workspace3d/Windows/D3Window.h"

#include "diagkit/Assert.h"
#include "draw3d/ViewportProjector.h"
#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Editor/ObjHit.h"
#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Windows/MpSceneSC3DHolder.h"
#include "uishell/FolderMonitor.h"

#include <algorithm>
#include <cmath>

void MbRect::Include(double x, double y)
{
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
}

D3Window::D3Window(int width, int height)
    : ApGraphWindow(width, height), m_tool(std::make_unique<D3Draw>())
{
    WatchShaders();
    BindHandlers();
    m_mpScene = std::make_unique<impl::MpSceneSC3DHolder>(*this);
}

D3Window::~D3Window()
{
    animation::Stop(); // a running animation steps this window
    SetD3Editor(nullptr);
}

void D3Window::SetD3Editor(IfD3VisualEditor* editor)
{
    if (editor)
        editor->AddRef();
    if (m_editor)
        m_editor->Release();
    m_editor = editor;
    m_gabarit.SetEmpty();
}

IfD3VisualEditor* D3Window::GetD3Editor(bool addRef) const
{
    if (addRef && m_editor)
        m_editor->AddRef();
    return m_editor;
}

void D3Window::SetCurrentView(const ViewProjection& view)
{
    if (view.GetScale() != m_view.GetScale())
        m_gabarit.SetEmpty();
    m_view = view;
}

IfComponent* D3Window::TopComponent() const
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    return editor ? editor->GetTopComponent(false) : nullptr;
}

IfComponent* D3Window::EditComponent() const
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    return editor ? editor->GetEditComponent(false) : nullptr;
}

const MbCube& D3Window::GetGabarit()
{
    if (m_gabarit.IsEmpty())
        if (IfComponent* top = TopComponent())
            model::AddComponentGabarit(*top, m_gabarit);
    return m_gabarit;
}

void D3Window::InitDrawMatrix()
{
    DrawData3D& data = m_tool->GetDrawData();
    data.SetView(m_view);
    data.SetViewport(GetClientWidth(), GetClientHeight());
    data.ReinitModelMatrix();
    const MbCube& box = GetGabarit();
    if (box.IsEmpty())
        return;
    // The depth range holds the whole model with room on both sides, so nothing drawn lies at
    // depth 0 or 1.
    const MbMatrix3D into = m_view.GetPlacement().GetMatrixInto();
    double nearZ = -1e300;
    double farZ = 1e300;
    for (std::size_t i = 0; i < 8; ++i) {
        const double z = into.Apply(box.GetVertex(i)).z;
        nearZ = std::max(nearZ, z);
        farZ = std::min(farZ, z);
    }
    const double margin = box.GetDiagonal() * 0.5 + 1.0;
    data.SetDepthRange(nearZ + margin, farZ - margin);
    m_tool->MatricesChanged();
}

void D3Window::PrepareTool()
{
    InitDrawMatrix();
}

void D3Window::InitDrawing()
{
    PrepareTool();
    m_tool->BeginFrame();
    if (IfComponent* top = TopComponent())
        model::DrawComponent(*m_tool, *top);
}

void D3Window::RedrawView(int drawType)
{
    if (drawType >= 0 && drawType <= 4)
        m_tool->NeedRender();
    m_lastRedrawFlags = drawType == 1 || drawType == 6 ? 353 : 97;
    ++m_redraws;
    m_redrawRequested = true;
}

void D3Window::EndDrawing()
{
    m_gabarit.SetEmpty();
}

bool D3Window::ProjectPoint(const MbCartPoint3D& model, MbCartPoint3D& window)
{
    PrepareTool();
    ViewportProjector(m_tool->GetDrawData()).Project(model, window.x, window.y, window.z);
    return true;
}

bool D3Window::UnProjectPoint(const MbCartPoint3D& window, MbCartPoint3D& model)
{
    PrepareTool();
    model = ViewportProjector(m_tool->GetDrawData()).Unproject(window.x, window.y, window.z);
    return true;
}

void D3Window::ConvertLogPosToParPlane(const MbCartPoint& point, const MbCartPoint3D& onPlane,
                                       MbCartPoint3D& result)
{
    MbCartPoint3D projected;
    ProjectPoint(onPlane, projected);
    UnProjectPoint(MbCartPoint3D(point.x, GetClientHeight() - point.y, projected.z), result);
}

void D3Window::ConvertDPtoPP(MbCartPoint& point, const MbPlacement3D* place)
{
    if (!VX_ASSERT_AS(place, "(place3D)"))
        return;
    PrepareTool();
    MbCartPoint3D origin;
    MbVector3D dir;
    ViewportProjector(m_tool->GetDrawData()).Ray(point.x, GetClientHeight() - point.y, origin, dir);
    double x = 0.0;
    double y = 0.0;
    if (!place->DirectPointProjection(origin, dir, x, y))
        x = y = 0.0;
    point = MbCartPoint(x, y);
}

void D3Window::VectorScreenToWorld(double dx, double dy, MbVector3D& v) const
{
    m_view.TransformVector2Dto3D(dx, dy, v);
    // The view's scale is pixels per model unit: one logical unit is 1 / scale model units.
    v *= 1.0 / m_view.GetScale();
}

void D3Window::TransformCubeToScreen(const MbCube& box, MbRect& rect)
{
    rect = MbRect();
    if (box.IsEmpty())
        return;
    PrepareTool();
    for (std::size_t i = 0; i < 8; ++i) {
        const MbCartPoint p = m_tool->GetDrawData().WPtoLP(box.GetVertex(i));
        rect.Include(p.x, p.y);
    }
}

void D3Window::GetWindowRect(MbRect& rect, const MbPlacement3D* plane)
{
    rect = MbRect();
    if (!plane)
        return;
    PrepareTool();
    const ViewportProjector projector(m_tool->GetDrawData());
    const double corners[4][2] = {{0.0, 0.0},
                                  {double(GetClientWidth()), 0.0},
                                  {double(GetClientWidth()), double(GetClientHeight())},
                                  {0.0, double(GetClientHeight())}};
    for (const auto& corner : corners) {
        MbCartPoint3D origin;
        MbVector3D dir;
        projector.Ray(corner[0], corner[1], origin, dir);
        double x = 0.0;
        double y = 0.0;
        if (plane->DirectPointProjection(origin, dir, x, y))
            rect.Include(x, y);
    }
}
