#include "geomix/MbCartPoint3D.h"

#include "geomix/MbAxis3D.h"
#include "geomix/MbMatrix3D.h"

#include <cmath>

double MbCartPoint3D::DistanceToPoint(const MbCartPoint3D& p) const
{
    return (p - *this).Length();
}

bool MbCartPoint3D::IsSame(const MbCartPoint3D& p, double eps) const
{
    return std::fabs(x - p.x) <= eps && std::fabs(y - p.y) <= eps && std::fabs(z - p.z) <= eps;
}

MbCartPoint3D& MbCartPoint3D::Move(const MbVector3D& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

MbCartPoint3D& MbCartPoint3D::Transform(const MbMatrix3D& matrix)
{
    return *this = matrix.Apply(*this);
}

MbCartPoint3D& MbCartPoint3D::Rotate(const MbAxis3D& axis, double angle)
{
    MbMatrix3D rotation;
    rotation.Rotate(axis, angle);
    return Transform(rotation);
}
