// Interactive changes of a 3D window's view: zoom with its history, rotation, panning, zooming to
// boxes and rectangles, and the 3D mouse.
#include "diagkit/Assert.h"
#include "workspace3d/Utilities/AxisNormalise.h"
#include "geomix/MbAxis3D.h"
#include "geomix/Math.h"
#include "prefstore/Opt3Dconnexion.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/ViewMessages.h"

#include "cmdengine/PrManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr vexlor::clock::Ms magellanCentreLife(100);


void StartIfValid(const animation::Params& params)
{
    if (params.valid)
        animation::Start(params);
}

} // namespace

double D3Window::CheckAndCorrectScale(double scale)
{
    return std::clamp(scale, 1e-6, 1e6);
}

void D3Window::ChangeScale(double scale)
{
    if (!(scale >= Math::minLength))
        return;
    m_view.SetScale(scale);
    m_tool->GetDrawData().GetView().SetScale(scale);
    if (m_editor)
        m_gabarit.SetEmpty();
}

double D3Window::GetZoomFactor() const
{
    return GetCfgZoomFactor3D();
}

bool D3Window::ZoomView(double scale, const MbCartPoint* point, bool, bool save)
{
    const double newScale = CheckAndCorrectScale(scale);
    if (save && m_zoomHistory.empty())
        SaveCurrentZoomForUndo();
    const double oldScale = m_view.GetScale();
    if (point) {
        // The viewport's centre is its corner plus half its size.
        const MbRect viewport = GetWorkAreaRect();
        const double e = point->x - (viewport.left + (viewport.right - viewport.left) / 2.0);
        const double f = point->y - (viewport.bottom + (viewport.top - viewport.bottom) / 2.0);
        MbPlacement3D place = m_view.GetPlacement();
        place.Move((place.GetAxisX() * e - place.GetAxisY() * f) *
                   (1.0 / oldScale - 1.0 / newScale));
        m_view.SetPlacement(place);
        if (m_prManager) {
            const double ratio = newScale / oldScale;
            m_prManager->DispatchMessageToProcess(viewmsg::zoomedAboutPoint,
                                                  reinterpret_cast<unsigned long>(&ratio),
                                                  reinterpret_cast<long>(point));
        }
    }
    ChangeScale(newScale);
    RedrawView(0);
    if (save)
        SaveCurrentZoomForUndo();
    return true;
}

void D3Window::CorrectZoomListForUndo()
{
    if (m_zoomPosition > zoomHistoryLimit - 2)
        m_zoomHistory.erase(m_zoomHistory.begin());
    else
        m_zoomHistory.resize(std::size_t(m_zoomPosition + 1));
    m_zoomPosition = int(m_zoomHistory.size()) - 1;
}

void D3Window::SaveCurrentZoomForUndo()
{
    CorrectZoomListForUndo();
    m_zoomHistory.push_back({m_view.GetProjectionIndex(), m_view.GetPlacement(), m_view.GetScale()});
    m_zoomPosition = int(m_zoomHistory.size()) - 1;
}

void D3Window::SaveNewZoomForUndo(const MbPlacement3D& placement, double scale)
{
    CorrectZoomListForUndo();
    m_zoomHistory.push_back({ProjectionIndex(), placement, scale});
    m_zoomPosition = int(m_zoomHistory.size()) - 1;
}

void D3Window::ZoomPrevNext(bool previous)
{
    m_zoomPosition += previous ? -1 : 1;
    const ZoomViewProjection& entry = m_zoomHistory[std::size_t(m_zoomPosition)];
    m_view.SetPlacement(entry.placement);
    m_view.SetProjectionIndex(entry.projection);
    ChangeScale(entry.scale);
    RedrawView(0);
}

int D3Window::CmZoomPrevNext(unsigned id)
{
    if (id == 8530 && CanZoomPrev())
        ZoomPrevNext(true);
    else if (id == 8531 && CanZoomNext())
        ZoomPrevNext(false);
    return 1;
}

void D3Window::RotateViewXY(const MbCartPoint3D& centre, const MbVector3D* axis,
                            const MbCartPoint3D* fixed, double angle)
{
    if (IsModelRotationDisabled())
        return;
    MbPlacement3D place = m_view.GetPlacement();
    MbVector3D direction = axis ? *axis : place.GetAxisZ();
    NormaliseAxis(direction);
    const MbAxis3D turn(centre, direction);
    place.Rotate(turn, angle);
    if (fixed) {
        MbCartPoint3D turned = *fixed;
        turned.Rotate(turn, angle);
        MbVector3D z = place.GetAxisZ();
        NormaliseAxis(z);
        place.Move(z * (*fixed - turned).Dot(z));
    }
    m_view.SetPlacement(place);
    RedrawView(0);
    SetProjectionIndex(ProjectionIndex());
}

void D3Window::RotateView(const MbCartPoint3D& centre, const MbCartPoint3D* fixed, double dx,
                          double dy)
{
    const MbPlacement3D& place = m_view.GetPlacement();
    const MbVector3D direction = place.GetAxisY() * -dx - place.GetAxisX() * dy;
    RotateViewXY(centre, &direction, fixed, std::hypot(dx, dy) * Math::DEGRAD * 0.25 * 3.0);
}

void D3Window::RotateView(int key, double angle)
{
    if (IsModelRotationDisabled())
        return;
    MbCartPoint3D centre;
    if (m_editor)
        m_editor->GetWeightCentre(centre);
    MbPlacement3D place = m_view.GetPlacement();
    MbVector3D axis;
    double turn = angle;
    switch (key) {
    case 37:
    case 100: axis = place.GetAxisY(); break;
    case 39:
    case 102: axis = place.GetAxisY(); turn = -angle; break;
    case 38:
    case 104: axis = place.GetAxisX(); break;
    case 40:
    case 98: axis = place.GetAxisX(); turn = -angle; break;
    case 101: axis = place.GetAxisZ(); break;
    default: return;
    }
    place.Rotate(MbAxis3D(centre, axis), turn);
    m_view.SetPlacement(place);
    RedrawView(0);
    UpdateViewProjectionByCurrentPalce();
}

void D3Window::MoveView(double dx, double dy)
{
    MbVector3D v;
    m_view.TransformVector2Dto3D(dx, dy, v);
    MbPlacement3D place = m_view.GetPlacement();
    place.Move(v * ModelUnitsPerPixel());
    m_view.SetPlacement(place);
    RedrawView(0);
}

void D3Window::ScrollNotification(int cx, int cy)
{
    if (cx != 0 || cy != 0)
        MoveView(double(cx), double(cy));
    if (m_prManager)
        m_prManager->DispatchMessageToProcess(viewmsg::scrolled, static_cast<unsigned long>(cx),
                                              cy);
}

void D3Window::EndManualShift()
{
    if (!m_manualShift)
        return;
    m_manualShift = false;
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    if (editor && editor->IsSketchMode(false))
        RedrawView(0);
}

void D3Window::MoveView(int key, double percent)
{
    const int width = GetClientWidth();
    const int height = GetClientHeight();
    if (width <= 2 || height <= 2)
        return;
    MbPlacement3D place = m_view.GetPlacement();
    const double across = width * percent / 100.0 * ModelUnitsPerPixel();
    const double up = height * percent / 100.0 * ModelUnitsPerPixel();
    switch (key) {
    case 37:
    case 100: place.Move(place.GetAxisX() * across); break;
    case 39:
    case 102: place.Move(place.GetAxisX() * -across); break;
    case 38:
    case 104: place.Move(place.GetAxisY() * -up); break;
    case 40:
    case 98: place.Move(place.GetAxisY() * up); break;
    default: return;
    }
    m_view.SetPlacement(place);
    RedrawView(0);
}

MbRect D3Window::GetWorkAreaRect() const
{
    MbRect rect;
    rect.Include(0.0, 0.0);
    rect.Include(GetClientWidth(), GetClientHeight());
    return rect;
}

bool D3Window::ZoomByGabrit(const MbCube& box)
{
    const MbRect area = GetWorkAreaRect();
    if (box.IsEmpty() || area.IsEmpty() || area.right - area.left <= 0 || area.top - area.bottom <= 0)
        return false;
    MbRect onScreen;
    TransformCubeToScreen(box, onScreen);
    const double sx = onScreen.right - onScreen.left;
    const double sy = onScreen.top - onScreen.bottom;
    const double width = area.right - area.left;
    const double height = area.top - area.bottom;
    double factor = 1.0;
    if (std::abs(sx) < 1e-6)
        factor = std::abs(sy) < 1e-6 ? 1.0 : height / sy;
    else
        factor = std::abs(sy) < 1e-6 ? width / sx : std::min(height / sy, width / sx);
    const MbPlacement3D& place = m_view.GetPlacement();
    StartIfValid(animation::CreateParams(*this, place, place, &box, animation::originBoxCentre, -1,
                                         true, factor * GetScale(), true, true, nullptr));
    return true;
}

bool D3Window::ZoomByRect(const MbRect& given, bool limit)
{
    const double left = std::trunc(given.left), right = std::trunc(given.right);
    const double bottom = std::trunc(given.bottom), top = std::trunc(given.top);
    const double width = right - left;
    const double height = top - bottom;
    const MbRect area = GetWorkAreaRect();
    const double areaWidth = area.right - area.left;
    const double areaHeight = area.top - area.bottom;
    if ((width <= 0 && height <= 0) || areaWidth <= 0 || areaHeight <= 0)
        return false;
    const double factor = width <= 0    ? areaHeight / height
                          : height <= 0 ? areaWidth / width
                                        : std::min(areaWidth / width, areaHeight / height);
    MbPlacement3D target = m_view.GetPlacement();
    // Parallel view: the model point of a window point moves with it on the view's plane.
    MbVector3D shift;
    VectorScreenToWorld((left + right) / 2.0 - GetClientWidth() / 2.0,
                        GetClientHeight() / 2.0 - (bottom + top) / 2.0, shift);
    target.Move(shift);
    MbCube box;
    for (const MbCartPoint& corner : {MbCartPoint(left, bottom), MbCartPoint(right, top)}) {
        MbCartPoint3D model;
        ConvertLogPosToParPlane(corner, m_view.GetPlacement().GetOrigin(), model);
        box.Include(model);
    }
    double targetScale = factor * GetScale();
    if (limit)
        targetScale = std::min(targetScale, GetScale());
    StartIfValid(animation::CreateParams(*this, m_view.GetPlacement(), target, &box,
                                         animation::originWorkArea, -1, true, targetScale, true,
                                         true, nullptr));
    return true;
}

void D3Window::SetManualScale(double scale)
{
    const MbPlacement3D& place = m_view.GetPlacement();
    StartIfValid(animation::CreateParams(*this, place, place, nullptr, animation::originWorkArea,
                                         -1, false, scale, true, true, nullptr));
}

void D3Window::ZoomEntireDocument(const MbCube& box, bool flag)
{
    const MbPlacement3D& place = m_view.GetPlacement();
    StartIfValid(animation::CreateParams(*this, place, place, &box, animation::originBoxCentre, -1,
                                         true, -1, true, flag, nullptr));
}

std::optional<MbCartPoint3D> D3Window::UpdateMagellanRotationCenter()
{
    if (!m_magellanCentre)
        return std::nullopt;
    const vexlor::clock::Ms now = vexlor::clock::Now();
    if (now - m_magellanCentre->stamp >= magellanCentreLife) {
        m_magellanCentre.reset();
        return std::nullopt;
    }
    m_magellanCentre->stamp = now;
    return m_magellanCentre->centre;
}

long D3Window::OnMagellanEvent(unsigned long, long param)
{
    const auto* values = reinterpret_cast<const double*>(param);
    if (!values)
        return 0;
    const double eps = Math::LengthEps;
    const auto big = [eps](double value) { return std::abs(value) >= eps; };
    if ((big(values[0]) || big(values[1]) || big(values[2])) && !IsModelRotationDisabled()) {
        std::optional<MbCartPoint3D> centre = UpdateMagellanRotationCenter();
        if (!centre) {
            MbCartPoint3D found;
            FindRotationCenter(MbCartPoint(GetClientWidth() / 2.0, GetClientHeight() / 2.0), found,
                               Opt3Dconnexion::GetIsInvertRotationLogic());
            m_magellanCentre = MagellanCentre{found, vexlor::clock::Now()};
            centre = found;
        }
        MbPlacement3D place = m_view.GetPlacement();
        for (int i = 0; i < 3; ++i) {
            MbVector3D axis = i == 0 ? place.GetAxisX() : i == 1 ? place.GetAxisY() : place.GetAxisZ();
            axis.Normalize();
            place.Rotate(MbAxis3D(*centre, axis), -values[i]);
        }
        m_view.SetPlacement(place);
        SetProjectionIndex(ProjectionIndex());
    }
    if (big(values[3]) || big(values[4])) {
        MbVector3D v;
        m_view.TransformVector2Dto3D(-values[3], values[4], v);
        MbPlacement3D place = m_view.GetPlacement();
        place.Move(v * ModelUnitsPerPixel());
        m_view.SetPlacement(place);
    }
    if (big(values[5])) {
        const double t = values[5];
        const double u = std::abs(0.01 * t) + 1.0;
        ChangeScale(CheckAndCorrectScale(t >= 0.0 ? GetScale() * u : GetScale() / u));
    }
    RedrawView(0);
    return 0;
}
