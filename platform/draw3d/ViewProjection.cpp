#include "draw3d/ViewProjection.h"

void ViewProjection::TransformVector2Dto3D(double dx, double dy, MbVector3D& v) const
{
    v = m_place.GetAxisX() * dx + m_place.GetAxisY() * dy;
}
