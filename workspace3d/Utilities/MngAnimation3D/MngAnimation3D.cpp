#include "workspace3d/Utilities/MngAnimation3D/MngAnimation3D.h"
#include "workspace3d/Utilities/AxisNormalise.h"

#include "basekit/HostClock.h"
#include "diagkit/Assert.h"
#include "workspace3d/Windows/D3Window.h"

#include <cmath>

namespace animation {
namespace {

const MbVector3D& AxisOfCase(const MbPlacement3D& place, int twistCase)
{
    return twistCase == 1 ? place.GetAxisX() : twistCase == 2 ? place.GetAxisY() : place.GetAxisZ();
}

bool SameView(const ViewProjection& a, const ViewProjection& b)
{
    const MbPlacement3D& p = a.GetPlacement();
    const MbPlacement3D& q = b.GetPlacement();
    const double eps = Math::region;
    return SameComponents(p.GetOrigin(), q.GetOrigin(), eps) &&
           SameComponents(p.GetAxisX(), q.GetAxisX(), eps) &&
           SameComponents(p.GetAxisY(), q.GetAxisY(), eps) &&
           SameComponents(p.GetAxisZ(), q.GetAxisZ(), eps) &&
           std::abs(a.GetScale() - b.GetScale()) < 1e-16 && p.GetFlag() == q.GetFlag();
}

} // namespace

MngAnimation3D::~MngAnimation3D()
{
    if (m_frameCount > 1 && m_window)
        m_window->EndManualShift();
}

bool MngAnimation3D::operator()()
{
    D3Window& window = *m_window;
    if (m_frame > m_frameCount)
        return false;
    if (m_frame >= 2 && !SameView(window.GetCurrentView(), m_lastView))
        return false; // the user or another command changed the view
    const double t = double(m_frame) / double(m_frameCount);

    if (m_animateScale) {
        const double scale = m_startScale + m_scaleDelta * t;
        VX_ASSERT(scale > 0.0 && window.GetScale() > 0.0);
        // Zoom about the box's centre: it keeps its place on the screen.
        MbRect rect;
        window.TransformCubeToScreen(m_box, rect);
        if (!rect.IsEmpty()) {
            const double dx = (rect.left + rect.right) * 0.5 - window.GetClientWidth() * 0.5;
            const double dy = (rect.bottom + rect.top) * 0.5 - window.GetClientHeight() * 0.5;
            const MbVector3D w = m_start.GetAxisX() * dx - m_start.GetAxisY() * dy;
            const MbVector3D move = w * (1.0 / window.GetScale() - 1.0 / scale);
            m_start.Move(move);
            m_originShift -= move;
        }
        window.ChangeScale(scale);
    }
    if (m_animatePlace) {
        MbPlacement3D place = m_start;
        place.Move(m_originShift * t);
        if (!window.IsModelRotationDisabled()) {
            place.Rotate(m_axis, m_angle1 * t);
            if (m_angle2 != 0.0) {
                MbVector3D twist = AxisOfCase(place, m_twistCase);
                twist.Normalize();
                place.Rotate(MbAxis3D(m_axis.GetOrigin(), twist), m_angle2 * t);
            }
        }
        ViewProjection view = window.GetCurrentView();
        view.SetPlacement(place);
        window.SetCurrentView(view);
    }
    ++m_frame;
    window.RedrawView(0);
    vexlor::clock::Sleep(vexlor::clock::Ms(m_delay));
    m_lastView = window.GetCurrentView();
    return true;
}

} // namespace animation
