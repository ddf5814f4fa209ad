#include "geomix/curves/MbLine3D.h"

MbLine3D::MbLine3D(const MbCartPoint3D& origin, const MbVector3D& direction)
    : m_axis(origin, direction)
{
}

void MbLine3D::PointOn(double t, MbCartPoint3D& point) const
{
    point = m_axis.PointOn(t);
}

void MbLine3D::FirstDer(double, MbVector3D& derivative) const
{
    derivative = m_axis.GetAxisZ();
}
