#include "geomix/MbMatrix3D.h"

#include "geomix/MbAxis3D.h"
#include "geomix/MbPlacement3D.h"

#include <cmath>

namespace {

// Relative tolerance of the flag tests: below it a length counts as 1 and axes as orthogonal.
constexpr double flagTolerance = 1e-12;

// Below this |determinant| a matrix has no usable inverse.
constexpr double singularDeterminant = 1e-30;

} // namespace

const MbMatrix3D MbMatrix3D::identity;

MbMatrix3D::MbMatrix3D(const MbVector3D& axisX, const MbVector3D& axisY, const MbVector3D& axisZ,
                       const MbCartPoint3D& origin)
    : m{{axisX.x, axisX.y, axisX.z},
        {axisY.x, axisY.y, axisY.z},
        {axisZ.x, axisZ.y, axisZ.z},
        {origin.x, origin.y, origin.z}}
{
    ResetFlag();
}

MbMatrix3D& MbMatrix3D::Init()
{
    return *this = MbMatrix3D();
}

MbMatrix3D& MbMatrix3D::Init(const MbPlacement3D& placement)
{
    return *this = MbMatrix3D(placement.GetAxisX(), placement.GetAxisY(), placement.GetAxisZ(),
                              placement.GetOrigin());
}

MbMatrix3D& MbMatrix3D::Init(const MbMatrix3D& first, const MbMatrix3D& second)
{
    MbMatrix3D product;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = i == 3 ? second.m[3][j] : 0.0;
            for (int k = 0; k < 3; ++k)
                sum += first.m[i][k] * second.m[k][j];
            product.m[i][j] = sum;
        }
    }
    product.ResetFlag();
    return *this = product;
}

double MbMatrix3D::El(int row, int column) const
{
    if (row < 0 || row > 3 || column < 0 || column > 3)
        return 0.0;
    if (column == 3)
        return row == 3 ? 1.0 : 0.0;
    return m[row][column];
}

bool MbMatrix3D::Div(MbMatrix3D& inverse) const
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (!std::isfinite(det) || std::fabs(det) < singularDeterminant)
        return false;
    const double f = 1.0 / det;
    MbMatrix3D r;
    r.m[0][0] = c00 * f;
    r.m[1][0] = c01 * f;
    r.m[2][0] = c02 * f;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f;
    // t' = -t * L^-1
    for (int j = 0; j < 3; ++j)
        r.m[3][j] = -(m[3][0] * r.m[0][j] + m[3][1] * r.m[1][j] + m[3][2] * r.m[2][j]);
    r.ResetFlag();
    inverse = r;
    return true;
}

MbMatrix3D& MbMatrix3D::Transform(const MbMatrix3D& next)
{
    return Init(MbMatrix3D(*this), next);
}

MbMatrix3D& MbMatrix3D::Move(const MbVector3D& v)
{
    m[3][0] += v.x;
    m[3][1] += v.y;
    m[3][2] += v.z;
    ResetFlag();
    return *this;
}

MbMatrix3D& MbMatrix3D::Rotate(const MbAxis3D& axis, double angle)
{
    const MbVector3D& u = axis.GetAxisZ();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // Row form of the rotation about u (the transpose of the column form).
    const MbVector3D rx(t * u.x * u.x + c, t * u.x * u.y + s * u.z, t * u.x * u.z - s * u.y);
    const MbVector3D ry(t * u.x * u.y - s * u.z, t * u.y * u.y + c, t * u.y * u.z + s * u.x);
    const MbVector3D rz(t * u.x * u.z + s * u.y, t * u.y * u.z - s * u.x, t * u.z * u.z + c);
    MbMatrix3D rotation(rx, ry, rz, MbCartPoint3D());
    const MbCartPoint3D& o = axis.GetOrigin();
    rotation.SetOffset(o - MbVector3D(rotation.Apply(o) - MbCartPoint3D()));
    return Transform(rotation);
}

MbMatrix3D& MbMatrix3D::Scale(double factor)
{
    const MbMatrix3D scaling({factor, 0.0, 0.0}, {0.0, factor, 0.0}, {0.0, 0.0, factor}, {});
    return Transform(scaling);
}

MbMatrix3D& MbMatrix3D::Symmetry(const MbCartPoint3D& origin, const MbVector3D& a,
                                 const MbVector3D& b)
{
    MbVector3D n = a.Cross(b);
    if (!n.Normalize())
        return *this;
    // v' = v - 2 (v.n) n; the matrix is symmetric, so rows and columns agree.
    const MbVector3D rx(1.0 - 2.0 * n.x * n.x, -2.0 * n.x * n.y, -2.0 * n.x * n.z);
    const MbVector3D ry(-2.0 * n.y * n.x, 1.0 - 2.0 * n.y * n.y, -2.0 * n.y * n.z);
    const MbVector3D rz(-2.0 * n.z * n.x, -2.0 * n.z * n.y, 1.0 - 2.0 * n.z * n.z);
    const double d = 2.0 * (origin - MbCartPoint3D()).Dot(n);
    return Transform(MbMatrix3D(rx, ry, rz, MbCartPoint3D() + n * d));
}

MbMatrix3D& MbMatrix3D::SetOffset(const MbCartPoint3D& origin)
{
    m[3][0] = origin.x;
    m[3][1] = origin.y;
    m[3][2] = origin.z;
    ResetFlag();
    return *this;
}

MbMatrix3D& MbMatrix3D::MoveZero()
{
    return SetOffset(MbCartPoint3D());
}

std::uint8_t MbMatrix3D::ResetFlag()
{
    std::uint8_t flag = MB_IDENTITY;
    if (m[3][0] != 0.0 || m[3][1] != 0.0 || m[3][2] != 0.0)
        flag |= MB_TRANSLATION;
    bool linearIdentity = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            linearIdentity = linearIdentity && m[i][j] == (i == j ? 1.0 : 0.0);
    if (!linearIdentity) {
        flag |= MB_TRANSFORM;
        const MbVector3D x = Row(0), y = Row(1), z = Row(2);
        const double lx = x.Length(), ly = y.Length(), lz = z.Length();
        if (x.Cross(y).Dot(z) < 0.0)
            flag |= MB_LEFT;
        const bool orthogonal = std::fabs(x.Dot(y)) <= flagTolerance * lx * ly &&
                                std::fabs(y.Dot(z)) <= flagTolerance * ly * lz &&
                                std::fabs(z.Dot(x)) <= flagTolerance * lz * lx;
        if (!orthogonal)
            flag |= MB_AFFINE;
        const auto unit = [](double l) { return std::fabs(l - 1.0) <= flagTolerance; };
        if (!unit(lx) || !unit(ly) || !unit(lz)) {
            flag |= MB_SCALING;
            const auto same = [lx](double l) { return std::fabs(l - lx) <= flagTolerance * lx; };
            if (orthogonal && same(ly) && same(lz))
                flag |= MB_UNIFORM;
        }
    }
    m_flag = flag;
    return flag;
}

bool MbMatrix3D::IsSingleEps(double eps) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[i][j] - (i == j ? 1.0 : 0.0)) > eps)
                return false;
    return true;
}

MbCartPoint3D MbMatrix3D::Apply(const MbCartPoint3D& p) const
{
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

MbVector3D MbMatrix3D::Apply(const MbVector3D& v) const
{
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}
