#include "geomix/occt/OcctSurface.h"

#include "geomix/occt/Convert.h"

namespace geomix::occt {

void OcctSurface::PointOn(double u, double v, MbCartPoint3D& point) const
{
    point = ToPoint(m_surface->Value(u, v));
}

void OcctSurface::Normal(double u, double v, MbVector3D& normal) const
{
    gp_Pnt point;
    gp_Vec du, dv;
    m_surface->D1(u, v, point, du, dv);
    normal = ToVector(du.Crossed(dv).XYZ());
    normal.Normalize();
}

} // namespace geomix::occt
