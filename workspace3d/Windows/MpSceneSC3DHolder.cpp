#include "workspace3d/Windows/MpSceneSC3DHolder.h"
#include "workspace3d/Utilities/AxisNormalise.h"

#include "geomix/Math.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Windows/D3Window.h"

#include <cmath>

namespace impl {
namespace {

constexpr unsigned dispatcherId = 62205;

double& At(MbVector3D& v, int index)
{
    return index == 0 ? v.x : index == 1 ? v.y : v.z;
}


} // namespace

MpSceneSC3DHolder::MpSceneSC3DHolder(D3Window& window)
    : m_rotateStep(GetCfgStepRotateDetail() * Math::DEGRAD)
{
    m_dispatcher = MpDispatcherState::Create(m_scene, dispatcherId);
    m_scene.AdjustPosition(0, 0, window.GetClientWidth(), window.GetClientHeight());
}

MpSceneSC3DHolder::~MpSceneSC3DHolder()
{
    MpDispatcherState::Destroy(m_dispatcher);
}

void SnapPlacementToAxis(MbVector3D& axisX, MbVector3D& axisY, MbVector3D& axisZ, int a)
{
    const int i = (a + 1) % 3;
    const int j = (a + 2) % 3;
    At(axisZ, i) = 0.0;
    At(axisZ, j) = 0.0;
    if (std::abs(At(axisZ, a)) < 1e-10)
        At(axisZ, a) = 1.0;
    NormaliseAxis(axisZ);
    const double f = std::hypot(At(axisX, i), At(axisX, j));
    const double g = std::hypot(At(axisY, i), At(axisY, j));
    if (g < f + 1e-10) {
        At(axisX, a) = 0.0;
        if (std::abs(At(axisX, i)) + 1e-10 > std::abs(At(axisX, j)))
            At(axisX, j) = 0.0;
        else
            At(axisX, i) = 0.0;
        NormaliseAxis(axisX);
        axisY = axisZ.Cross(axisX);
        NormaliseAxis(axisY);
    } else {
        At(axisY, a) = 0.0;
        if (std::abs(At(axisY, i)) > std::abs(At(axisY, j)) + 1e-10)
            At(axisY, j) = 0.0;
        else
            At(axisY, i) = 0.0;
        NormaliseAxis(axisY);
        axisX = axisY.Cross(axisZ);
        NormaliseAxis(axisX);
    }
}

} // namespace impl
