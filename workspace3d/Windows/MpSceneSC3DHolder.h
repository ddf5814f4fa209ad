#pragma once
// The orientation manipulator of one 3D window: its scene with the dispatcher that shows it,
// the rotation step the manipulator turns by, and the window's view it turns.
#include "draw3d/MpSceneSC3D.h"

class D3Window;

namespace impl {

class IMpSceneSC3DHolder
{
public:
    virtual ~IMpSceneSC3DHolder() = default;
    virtual void ReBuildModel() = 0;
    virtual void AdjustPosition(int left, int top, int right, int bottom) = 0;
    virtual void SetRotateStep(double radians) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class MpSceneSC3DHolder final : public IMpSceneSC3DHolder
{
public:
    // Placed for the window's client area; the step from the 3D settings.
    explicit MpSceneSC3DHolder(D3Window& window);
    ~MpSceneSC3DHolder() override;
    MpSceneSC3DHolder(const MpSceneSC3DHolder&) = delete;
    MpSceneSC3DHolder& operator=(const MpSceneSC3DHolder&) = delete;

    void ReBuildModel() override { m_scene.ReBuildModel(); }
    void AdjustPosition(int left, int top, int right, int bottom) override
    {
        m_scene.AdjustPosition(left, top, right, bottom);
    }
    void SetRotateStep(double radians) override { m_rotateStep = radians; }
    void SetVisible(bool visible) override { m_dispatcher->SetVisible(visible); }

    const MpSceneSC3D& GetScene() const { return m_scene; }
    const MpDispatcherState& GetDispatcher() const { return *m_dispatcher; }
    double GetRotateStep() const { return m_rotateStep; }

private:
    MpSceneSC3D m_scene{15.0};
    MpDispatcherState* m_dispatcher = nullptr;
    double m_rotateStep = 0.0;
};

// The placement turned to the nearest view along axis 0 (X), 1 (Y) or 2 (Z): Z along the axis,
// the in-plane axis with the larger off-axis part kept on its larger component; a right-handed
// frame of unit coordinate axes.
void SnapPlacementToAxis(MbVector3D& axisX, MbVector3D& axisY, MbVector3D& axisZ, int axis);

} // namespace impl
