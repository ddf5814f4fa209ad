#include "draw3d/MpSceneSC3D.h"

void MpSceneSC3D::AdjustPosition(int left, int top, int right, int bottom)
{
    m_position[0] = left;
    m_position[1] = top;
    m_position[2] = right;
    m_position[3] = bottom;
}

MpDispatcherState* MpDispatcherState::Create(MpSceneSC3D& scene, unsigned id)
{
    return new MpDispatcherState(scene, id);
}

void MpDispatcherState::Destroy(MpDispatcherState* dispatcher)
{
    delete dispatcher;
}
