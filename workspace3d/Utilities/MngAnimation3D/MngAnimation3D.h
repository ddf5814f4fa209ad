#pragma once
// The state of one view animation and its frame step. A state with more than one frame ends the
// window's manual shift when it goes (every copy does; ending a shift twice is harmless).
#include "draw3d/ViewProjection.h"
#include "geomix/MbAxis3D.h"
#include "geomix/MbCube.h"
#include "geomix/MbPlacement3D.h"

class D3Window;

namespace animation {

class MngAnimation3D
{
public:
    explicit MngAnimation3D(D3Window& window) : m_window(&window) {}
    MngAnimation3D(const MngAnimation3D&) = default;
    MngAnimation3D& operator=(const MngAnimation3D&) = default;
    ~MngAnimation3D();

    // One frame; false when the animation is over (all frames drawn, or somebody else changed
    // the view since the last frame).
    bool operator()();

    D3Window* m_window;
    MbPlacement3D m_start;
    int m_twistCase = 3; // 1 X, 2 Y, 3 Z: the axis of the second rotation
    unsigned m_frameCount = 0;
    unsigned m_frame = 0;
    MbAxis3D m_axis;
    MbVector3D m_originShift;
    double m_angle1 = 0.0;
    double m_angle2 = 0.0;
    double m_startScale = 1.0;
    double m_scaleDelta = 0.0;
    bool m_animateScale = false;
    bool m_animatePlace = false;
    MbCube m_box;
    unsigned m_delay = 0;
    ViewProjection m_lastView;
};

} // namespace animation
