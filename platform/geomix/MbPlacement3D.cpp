#include "geomix/MbPlacement3D.h"

#include "geomix/MbAxis3D.h"

#include <cmath>

namespace {

// The unit vector along `v` less its part along z (unit).
MbVector3D UnitAcross(const MbVector3D& v, const MbVector3D& z)
{
    MbVector3D across = v - z * v.Dot(z);
    across.Normalize();
    return across;
}

// A unit vector orthogonal to z (unit), from the global axis least aligned with it.
MbVector3D AnyOrthogonal(const MbVector3D& z)
{
    const double ax = std::fabs(z.x), ay = std::fabs(z.y), az = std::fabs(z.z);
    const MbVector3D seed = ax <= ay && ax <= az ? MbVector3D(1.0, 0.0, 0.0)
                            : ay <= az           ? MbVector3D(0.0, 1.0, 0.0)
                                                 : MbVector3D(0.0, 0.0, 1.0);
    return UnitAcross(seed, z);
}

// Z along axisZ made unit, and the unit vector along `other` made orthogonal to it: the two
// axes InitXZ and InitYZ build on. False when axisZ is zero or `other` lies along it.
bool UnitZAndAcross(const MbVector3D& axisZ, const MbVector3D& other, MbVector3D& z,
                    MbVector3D& across)
{
    z = axisZ;
    if (!z.Normalize() || other.Colinear(z))
        return false;
    across = UnitAcross(other, z);
    return true;
}

} // namespace

const MbPlacement3D MbPlacement3D::global;

MbPlacement3D::MbPlacement3D(const MbCartPoint3D& origin)
{
    SetOrigin(origin);
}

MbPlacement3D::MbPlacement3D(const MbCartPoint3D& origin, const MbVector3D& axisZ)
{
    Init(origin, axisZ);
}

MbPlacement3D& MbPlacement3D::Init()
{
    return *this = MbPlacement3D();
}

MbPlacement3D& MbPlacement3D::Init(const MbCartPoint3D& origin, const MbVector3D& axisZ)
{
    MbVector3D z = axisZ;
    if (!z.Normalize()) {
        *this = MbPlacement3D(origin);
        return *this;
    }
    const MbVector3D x = AnyOrthogonal(z);
    m_origin = origin;
    m_axisX = x;
    m_axisY = z.Cross(x);
    m_axisZ = z;
    ResetFlag();
    return *this;
}

MbPlacement3D& MbPlacement3D::Init(const MbCartPoint3D& origin, const MbCartPoint3D& pointOnX,
                                   const MbCartPoint3D& pointOnY, bool left)
{
    const MbVector3D x = pointOnX - origin;
    const MbVector3D y = pointOnY - origin;
    if (x.IsZero() || y.IsZero() || x.Colinear(y))
        return *this;
    InitXY(origin, x, y, true);
    if (left) {
        m_axisZ.Invert();
        ResetFlag();
    }
    return *this;
}

MbPlacement3D& MbPlacement3D::Init(const MbMatrix3D& matrix)
{
    m_origin = matrix.GetOrigin();
    m_axisX = matrix.GetAxisX();
    m_axisY = matrix.GetAxisY();
    m_axisZ = matrix.GetAxisZ();
    ResetFlag();
    return *this;
}

MbPlacement3D& MbPlacement3D::InitXY(const MbCartPoint3D& origin, const MbVector3D& axisX,
                                     const MbVector3D& axisY, bool normalise)
{
    MbVector3D z = axisX.Cross(axisY);
    if (z.IsZero(0.0) || axisX.Colinear(axisY))
        return *this;
    if (normalise) {
        MbVector3D x = axisX;
        x.Normalize();
        z.Normalize();
        m_axisX = x;
        m_axisY = z.Cross(x);
        m_axisZ = z;
    } else {
        m_axisX = axisX;
        m_axisY = axisY;
        m_axisZ = z;
    }
    m_origin = origin;
    ResetFlag();
    return *this;
}

MbPlacement3D& MbPlacement3D::InitXZ(const MbCartPoint3D& origin, const MbVector3D& axisZ,
                                     const MbVector3D& axisX)
{
    MbVector3D z, x;
    if (!UnitZAndAcross(axisZ, axisX, z, x))
        return *this;
    m_origin = origin;
    m_axisX = x;
    m_axisY = z.Cross(x);
    m_axisZ = z;
    ResetFlag();
    return *this;
}

MbPlacement3D& MbPlacement3D::InitYZ(const MbCartPoint3D& origin, const MbVector3D& axisY,
                                     const MbVector3D& axisZ)
{
    MbVector3D z, y;
    if (!UnitZAndAcross(axisZ, axisY, z, y))
        return *this;
    m_origin = origin;
    m_axisX = y.Cross(z);
    m_axisY = y;
    m_axisZ = z;
    ResetFlag();
    return *this;
}

void MbPlacement3D::SetOrigin(const MbCartPoint3D& origin)
{
    m_origin = origin;
    ResetFlag();
}

MbMatrix3D MbPlacement3D::GetMatrixFrom() const
{
    return MbMatrix3D(m_axisX, m_axisY, m_axisZ, m_origin);
}

MbMatrix3D MbPlacement3D::GetMatrixInto() const
{
    MbMatrix3D into;
    GetMatrixFrom().Div(into);
    return into;
}

MbPlacement3D& MbPlacement3D::Move(const MbVector3D& v)
{
    m_origin.Move(v);
    ResetFlag();
    return *this;
}

MbPlacement3D& MbPlacement3D::Rotate(const MbAxis3D& axis, double angle)
{
    MbMatrix3D rotation;
    rotation.Rotate(axis, angle);
    return Transform(rotation);
}

MbPlacement3D& MbPlacement3D::Transform(const MbMatrix3D& matrix)
{
    m_origin.Transform(matrix);
    m_axisX.Transform(matrix);
    m_axisY.Transform(matrix);
    m_axisZ.Transform(matrix);
    ResetFlag();
    return *this;
}

bool MbPlacement3D::Normalize()
{
    if (IsDegenerate())
        return false;
    const bool left = IsLeft();
    MbVector3D z = m_axisZ;
    z.Normalize();
    MbVector3D x = m_axisX - z * m_axisX.Dot(z);
    if (!x.Normalize())
        return false;
    m_axisX = x;
    m_axisY = left ? x.Cross(z) : z.Cross(x);
    m_axisZ = z;
    ResetFlag();
    return true;
}

std::uint8_t MbPlacement3D::ResetFlag()
{
    m_flag = GetMatrixFrom().GetFlag();
    return m_flag;
}

bool MbPlacement3D::IsDegenerate(double metricEps, double angleEps) const
{
    if (m_axisX.Length() < metricEps || m_axisY.Length() < metricEps ||
        m_axisZ.Length() < metricEps)
        return true;
    return m_axisX.Colinear(m_axisY, angleEps) || m_axisY.Colinear(m_axisZ, angleEps) ||
           m_axisZ.Colinear(m_axisX, angleEps);
}

void MbPlacement3D::PointProjection(const MbCartPoint3D& p, double& x, double& y) const
{
    const MbCartPoint3D local = GetMatrixInto().Apply(p);
    x = local.x;
    y = local.y;
}

int MbPlacement3D::PointRelative(const MbCartPoint3D& p, double eps) const
{
    const double height = GetMatrixInto().Apply(p).z;
    return height > eps ? 1 : height < -eps ? -1 : 0;
}

void MbPlacement3D::VectorProjection(const MbVector3D& v, double& x, double& y) const
{
    const MbVector3D local = GetMatrixInto().Apply(v);
    x = local.x;
    y = local.y;
}

bool MbPlacement3D::DirectPointProjection(const MbCartPoint3D& p, const MbVector3D& direction,
                                          double& x, double& y) const
{
    const MbMatrix3D into = GetMatrixInto();
    const MbCartPoint3D lp = into.Apply(p);
    const MbVector3D ld = into.Apply(direction);
    MbVector3D unit = ld;
    if (!unit.Normalize() || std::fabs(unit.z) < Math::angleRegion)
        return false;
    const double t = -lp.z / ld.z;
    x = lp.x + t * ld.x;
    y = lp.y + t * ld.y;
    return true;
}

MbCartPoint3D MbPlacement3D::PointOn(double x, double y, double z) const
{
    return m_origin + m_axisX * x + m_axisY * y + m_axisZ * z;
}
