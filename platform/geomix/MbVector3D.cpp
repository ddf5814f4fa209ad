#include "geomix/MbVector3D.h"

#include "geomix/MbAxis3D.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"

#include <algorithm>
#include <cmath>

MbVector3D::MbVector3D(const MbCartPoint3D& from, const MbCartPoint3D& to)
    : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z)
{
}

double MbVector3D::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

bool MbVector3D::Normalize()
{
    const double length = Length();
    if (!(length > Math::region))
        return false;
    *this *= 1.0 / length;
    return true;
}

MbVector3D& MbVector3D::Invert()
{
    x = -x;
    y = -y;
    z = -z;
    return *this;
}

double MbVector3D::Angle(const MbVector3D& v) const
{
    // atan2 of |a x b| and a.b keeps full precision near 0 and pi, where acos does not.
    const double sine = Cross(v).Length();
    const double cosine = Dot(v);
    if (sine == 0.0 && cosine == 0.0)
        return 0.0;
    return std::atan2(sine, cosine);
}

bool MbVector3D::Colinear(const MbVector3D& v, double eps) const
{
    if (IsZero(0.0) || v.IsZero(0.0))
        return true;
    const double angle = Angle(v);
    return angle <= eps || std::numbers::pi - angle <= eps;
}

bool MbVector3D::Orthogonal(const MbVector3D& v, double eps) const
{
    if (IsZero(0.0) || v.IsZero(0.0))
        return true;
    return std::fabs(Angle(v) - std::numbers::pi / 2.0) <= eps;
}

bool MbVector3D::IsZero(double eps) const
{
    return std::fabs(x) <= eps && std::fabs(y) <= eps && std::fabs(z) <= eps;
}

bool MbVector3D::IsSame(const MbVector3D& v, double eps) const
{
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps && std::fabs(z - v.z) <= eps;
}

MbVector3D& MbVector3D::Transform(const MbMatrix3D& matrix)
{
    return *this = matrix.Apply(*this);
}

MbVector3D& MbVector3D::Rotate(const MbAxis3D& axis, double angle)
{
    MbMatrix3D rotation;
    rotation.Rotate(MbAxis3D(MbCartPoint3D(), axis.GetAxisZ()), angle);
    return Transform(rotation);
}

MbVector3D& MbVector3D::operator+=(const MbVector3D& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

MbVector3D& MbVector3D::operator-=(const MbVector3D& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

MbVector3D& MbVector3D::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}
