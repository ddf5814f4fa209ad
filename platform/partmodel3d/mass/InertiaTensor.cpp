#include "partmodel3d/mass/InertiaTensor.h"

#include <algorithm>
#include <cmath>

InertiaTensor TensorOf(const InertiaProperties& properties)
{
    InertiaTensor t{};
    for (int k = 0; k < 3; ++k) {
        const MbVector3D& a = properties.axes[k];
        const double v[3] = {a.x, a.y, a.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                t[i][j] += properties.moments[k] * v[i] * v[j];
    }
    return t;
}

InertiaTensor Rotated(const InertiaTensor& tensor, const MbMatrix3D& matrix)
{
    // Column j of m is where the matrix takes the j-th base vector.
    double m[3][3];
    const MbVector3D base[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int j = 0; j < 3; ++j) {
        const MbVector3D v = matrix.Apply(base[j]);
        m[0][j] = v.x;
        m[1][j] = v.y;
        m[2][j] = v.z;
    }
    InertiaTensor result{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    result[i][j] += m[i][a] * tensor[a][b] * m[j][b];
    return result;
}

InertiaTensor Shifted(const InertiaTensor& tensor, double mass, const MbVector3D& offset)
{
    const double d[3] = {offset.x, offset.y, offset.z};
    const double square = offset.Dot(offset);
    InertiaTensor result = tensor;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result[i][j] += mass * ((i == j ? square : 0.0) - d[i] * d[j]);
    return result;
}

void SetPrincipal(const InertiaTensor& tensor, InertiaProperties& properties)
{
    // Cyclic Jacobi rotations: a 3 x 3 symmetric matrix settles in a few sweeps.
    double a[3][3];
    double v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[i][j] = 0.5 * (tensor[i][j] + tensor[j][i]);
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = std::abs(a[0][1]) + std::abs(a[0][2]) + std::abs(a[1][2]);
        const double scale = std::abs(a[0][0]) + std::abs(a[1][1]) + std::abs(a[2][2]);
        if (off <= 1e-15 * scale || off == 0.0)
            break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0.0)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                const double t = (theta >= 0 ? 1.0 : -1.0) /
                                 (std::abs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int x, int y) { return a[x][x] < a[y][y]; });
    for (int k = 0; k < 3; ++k) {
        const int c = order[k];
        properties.moments[k] = a[c][c];
        properties.axes[k] = MbVector3D(v[0][c], v[1][c], v[2][c]);
    }
}
