#include "draw3d/ViewportProjector.h"

void ViewportProjector::Project(const MbCartPoint3D& model, double& x, double& y,
                                double& depth) const
{
    const MbPlacement3D& place = m_data.GetView().GetPlacement();
    const MbCartPoint3D local = place.GetMatrixInto().Apply(model);
    const double scale = m_data.GetView().GetScale();
    x = m_data.GetViewportWidth() / 2.0 + local.x * scale;
    y = m_data.GetViewportHeight() / 2.0 + local.y * scale;
    depth = (m_data.GetNearZ() - local.z) / DepthLength();
}

MbCartPoint3D ViewportProjector::Unproject(double x, double y, double depth) const
{
    const double scale = m_data.GetView().GetScale();
    const double lx = (x - m_data.GetViewportWidth() / 2.0) / scale;
    const double ly = (y - m_data.GetViewportHeight() / 2.0) / scale;
    const double lz = m_data.GetNearZ() - depth * DepthLength();
    return m_data.GetView().GetPlacement().PointOn(lx, ly, lz);
}

void ViewportProjector::Ray(double x, double y, MbCartPoint3D& origin,
                            MbVector3D& direction) const
{
    origin = Unproject(x, y, 0.0);
    direction = -m_data.GetView().GetPlacement().GetAxisZ();
    direction.Normalize();
}
