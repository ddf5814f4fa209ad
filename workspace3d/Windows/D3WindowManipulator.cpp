// The orientation manipulator of a 3D window: its events turn, snap, flip or rotate the view.
#include "cmdengine/PrManager.h"
#include "cmdengine/PrTypes.h"
#include "draw3d/MpSceneSC3D.h"
#include "geomix/MbAxis3D.h"
#include "modelstore3d/ViewProjectionContainer.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/MpSceneSC3DHolder.h"

#include <numbers>

namespace {

constexpr int isometryEvent = 100;
constexpr int rotateAboutEvent = 114;
constexpr int turnAboutEvent = 115;
constexpr int noTurnEvent = 116;

// The axis index of a snapping event; -1 for another code.
int SnapAxis(int code)
{
    switch (code) {
    case 102: case 112: return 0;
    case 104: case 110: return 1;
    case 106: case 108: return 2;
    default: return -1;
    }
}

// The world axis a flip turns about, with and without the opposite-side switch.
MbVector3D FlipAxis(int code, bool oppositeSide)
{
    const MbVector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    switch (code) {
    case 102: return oppositeSide ? y : z;
    case 104: return oppositeSide ? z : x;
    default: return oppositeSide ? x : y;
    }
}

} // namespace

long D3Window::OnMpEvents(unsigned long, long event)
{
    if (event)
        HandleMpEvent(*reinterpret_cast<const MpEvent*>(event));
    return 0;
}

void D3Window::HandleMpEvent(const MpEvent& event)
{
    if (event.code != noTurnEvent && IsModelRotationDisabled())
        return;
    const MbPlacement3D start = m_view.GetPlacement();
    MbPlacement3D target = start;
    bool indexSet = false;
    const auto animateTo = [&] {
        const animation::Params params =
            animation::CreateParams(*this, start, target, nullptr, animation::originWorkArea,
                                    GetScale(), false, -1.0, false, true, nullptr);
        if (params.valid)
            animation::Start(params);
    };
    const int axis = SnapAxis(event.code);
    if (event.code == isometryEvent) {
        SetProjection(ProjectionIndex(ProjectionIndex::esp_isometry), true, -1.0);
        target = ViewProjectionContainer::GetStandartPlace(ProjectionIndex::esp_isometry);
        indexSet = true;
    } else if (axis >= 0) {
        if (event.flip && (event.code == 102 || event.code == 104 || event.code == 106)) {
            target.Rotate(MbAxis3D(MbCartPoint3D(), FlipAxis(event.code, event.oppositeSide)),
                          std::numbers::pi);
        } else {
            MbVector3D x = start.GetAxisX(), y = start.GetAxisY(), z = start.GetAxisZ();
            impl::SnapPlacementToAxis(x, y, z, axis);
            if (event.oppositeSide) {
                z = -z;
                x = -x;
            }
            target.InitXZ(start.GetOrigin(), z, x);
        }
        animateTo();
    } else if (event.code == rotateAboutEvent) {
        // The top component's placement is the model's: its matrix is the identity here.
        const MbVector3D direction = event.axis.GetAxisZ();
        RotateViewXY(event.axis.GetOrigin(), &direction, nullptr, -event.angle);
        target = m_view.GetPlacement();
    } else if (event.code == turnAboutEvent) {
        target.Rotate(event.axis, event.angle);
        animateTo();
    }
    if (!m_editor)
        return;
    MbCartPoint3D centre;
    m_editor->GetWeightCentre(centre);
    if (!indexSet)
        m_view.SetProjectionIndex(
            ProjectionIndex(ViewProjectionContainer::DetectCurrentStdPlace(target)));
    SendOrientationChanged(&centre, target.GetAxisZ());
    UpdateProjectionsMenu();
}

void D3Window::CmVisualAreaSizeChanged()
{
    if (m_mpScene) {
        m_mpScene->AdjustPosition(0, 0, GetClientWidth(), GetClientHeight());
        RedrawView(0);
    }
    if (m_prManager)
        m_prManager->DispatchMessageToProcess(PrMessage::command, 5610, 0);
}

void D3Window::CmMainWindowLocationChanged()
{
    if (m_mpScene && m_prManager)
        m_prManager->DispatchMessageToProcess(PrMessage::command, 5654, 0);
}
