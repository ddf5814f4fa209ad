// The drag rotation loop of a 3D window: a modal loop over the window's own messages that turns
// the view as the mouse moves, until the button is released or the drag is given up.
#include "cmdengine/PrManager.h"
#include "geomix/Math.h"
#include "uishell/HostCursor.h"
#include "uishell/KeyState.h"
#include "uishell/NativeMessages.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3Window.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr unsigned wmKeyDown = 256;
constexpr unsigned wmKeyUp = 257;
constexpr unsigned wmMouseMove = 512;
constexpr unsigned wmLButtonUp = 514;
constexpr unsigned wmRButtonUp = 517;
constexpr unsigned wmSetCursor = 33;
constexpr unsigned endDrag = 1556;
constexpr int keyEscape = 27;
constexpr int keyAlt = 18;
constexpr int rotationCursor = 217;
constexpr double clickZone = 3.0;

long PackPoint(int x, int y)
{
    return long((std::uint32_t(std::uint16_t(y)) << 16) | std::uint16_t(x));
}

MbCartPoint UnpackPoint(long packed)
{
    return MbCartPoint(std::int16_t(packed & 0xFFFF), std::int16_t((packed >> 16) & 0xFFFF));
}

bool IsSwallowedMouseMessage(unsigned message)
{
    switch (message) {
    case 513: case 514: case 515: case 516: case 517: case 518: case 521: case 522: return true;
    default: return false;
    }
}

} // namespace

double D3Window::ScreenRotationAngle(const MbCartPoint& centre, const MbCartPoint& previous,
                                     const MbCartPoint& current)
{
    const double ux = previous.x - centre.x, uy = previous.y - centre.y;
    const double vx = current.x - centre.x, vy = current.y - centre.y;
    const double dot = ux * vx + uy * vy;
    const double cross = ux * vy - uy * vx;
    if (std::abs(dot) < 1e-30 && std::abs(cross) < 1e-30)
        return 0.0;
    const double angle = std::atan2(cross, dot);
    return std::abs(angle) < 1e-15 ? 0.0 : angle;
}

bool D3Window::ManualRotateProcessing(unsigned flags, const MbCartPoint& point)
{
    if (IsModelRotationDisabled())
        return true;
    const bool shifting = IsManualShift();
    BeginManualShift();
    vexlor::SetCapture(this);
    const int cursorBefore = vexlor::SetCursor(rotationCursor);
    const bool aboutViewAxis = hostkeys::IsKeyDown(keyAlt);
    MbCartPoint3D weightCentre;
    if (m_editor)
        m_editor->GetWeightCentre(weightCentre);
    const MbCartPoint clientCentre(GetClientWidth() / 2.0, GetClientHeight() / 2.0);
    MbCartPoint3D rotationCentre;
    FindRotationCenter(point, rotationCentre, false);
    if (flags & 1)
        OnWndMsg(wmLButtonUp, 0, PackPoint(int(point.x), int(point.y)), nullptr);

    MbCartPoint previous = point;
    bool moved = false;
    bool leftZone = false;
    const double zone = clickZone + Math::LengthEps;
    vexlor::RunModalLoop([&](const vexlor::NativeMessage& message) {
        vexlor::ModalVerdict verdict;
        if (message.window != this)
            return verdict;
        switch (message.message) {
        case wmKeyDown:
            verdict.swallow = true;
            verdict.stop = message.wParam == keyEscape;
            return verdict;
        case wmKeyUp:
        case wmSetCursor:
            verdict.swallow = true;
            return verdict;
        case wmRButtonUp:
            // The release ends the drag and is handled once, after it.
            vexlor::PostMessage(this, message.message, message.wParam, message.lParam);
            verdict.swallow = true;
            verdict.stop = true;
            return verdict;
        case endDrag:
            verdict.stop = true;
            return verdict;
        case wmMouseMove: {
            const MbCartPoint current = UnpackPoint(message.lParam);
            if (current.x == previous.x && current.y == previous.y)
                return verdict;
            moved = true;
            if (std::abs(current.x - point.x) > zone || std::abs(current.y - point.y) > zone)
                leftZone = true;
            if (aboutViewAxis) {
                const MbVector3D axis = m_view.GetPlacement().GetAxisZ();
                RotateViewXY(weightCentre, &axis, nullptr,
                             ScreenRotationAngle(clientCentre, previous, current));
            } else {
                RotateView(rotationCentre, nullptr, current.x - previous.x,
                           current.y - previous.y);
            }
            previous = current;
            return verdict;
        }
        default:
            verdict.swallow = IsSwallowedMouseMessage(message.message);
            return verdict;
        }
    });

    vexlor::ReleaseCapture();
    vexlor::SetCursor(cursorBefore);
    if (moved) {
        ApGraphWindow::OnMButtonUp(0, int(previous.x), int(previous.y));
        SetProjectionIndex(ProjectionIndex());
        SendOrientationChanged(nullptr, m_view.GetPlacement().GetAxisZ());
        UpdateProjectionsMenu();
    }
    if (!shifting)
        EndManualShift();
    m_clickWithoutDrag = !leftZone;
    return true;
}
